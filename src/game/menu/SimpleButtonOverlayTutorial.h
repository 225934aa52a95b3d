#pragma once

#include "engine/tween/Tween.h"
#include "framework/saves/TheSaveProperty.h"
#include "game/Game.h"

namespace Engine {
class Button;
class Canvas;
class Image;
}  // namespace Engine

namespace Vormex {
class HandPointer;
class PauseController;
}  // namespace Vormex

namespace GameCore {

/// Darkens everything but one button and points at it until it is pressed, once in the life of a save.
class SimpleButtonOverlayTutorial : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    bool isShown() const { return _shown; }
    void TryShowTutorial();

    TheSignal<> onComplete;

protected:
    /// The key of the flag that says it is done.
    virtual std::string saveKey() const = 0;
    bool stopsTime() const { return _stopTime; }

private:
    TheSaveProperty<bool>& tutorialCompleted();
    void Show();
    void Hide();
    Tween FadeOverlay(float alpha);

    Ref<Image> _overlay;
    Ref<Canvas> _canvasComponent;
    Ref<HandPointer> _handPointer;
    Ref<Button> _button;
    bool _stopTime = false;
    Injected<PauseController> pauseController{this};
    std::optional<TheSaveProperty<bool>> _tutorialCompleted;
    Tween _fadeTween;
    bool _shown = false;
};

}  // namespace GameCore
