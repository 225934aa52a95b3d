#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/Game.h"

namespace GameCore {

/// Flashes the whole screen in a colour.
class ScreenColorView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetColor(Color color) { _image->color = color; }
    void EffectOnce() { Flash(1); }
    /// As many flashes as it takes to fill the time.
    void EffectLoop(float time);

private:
    void Flash(int times);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _image;
};

}  // namespace GameCore
