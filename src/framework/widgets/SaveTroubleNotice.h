#pragma once

#include <string>

#include "engine/storage/SaveDisk.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"

namespace Vormex {

/// Tells the player, for a few seconds at the top of the screen, that progress cannot be saved and why, and again
/// once the held stores have landed. Each cause is told once while it lasts, in whichever scene is shown then. It
/// takes no touches.
class SaveTroubleNotice : public Component {
public:
    /// How long a notice stays, sliding in and out included.
    static constexpr float TroubleSeconds = 5;
    static constexpr float SavedSeconds = 3;
    static constexpr float SlideSeconds = 0.25f;

    /// What the player reads for each trouble, and once it is over.
    static std::string TextOf(SaveDisk::Trouble trouble);

    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Say(SaveDisk::Trouble trouble);
    void Show();

    /// Its CanvasGroup fades it.
    Ref<RectTransform> _panel;
    Ref<Text> _label;
    /// Shown with a trouble, and with its end.
    Ref<SceneObject> _troubleIcon;
    Ref<SceneObject> _savedIcon;
    /// How far above its place the panel waits, hidden.
    float _slide = 24;
    Vec2 _restingPlace;
};

}  // namespace Vormex
