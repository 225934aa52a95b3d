#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

/// Tweens of UI values. Each has the component as its target.
namespace Engine::UiTween {

Tween Fade(Ref<CanvasGroup> group, float to, float seconds);
Tween Fade(Ref<Graphic> graphic, float to, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Slide(Ref<Slider> slider, float to, float seconds);
Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds);

}  // namespace Engine::UiTween
