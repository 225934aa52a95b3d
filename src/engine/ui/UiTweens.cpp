/*
 * Builds tweens for common UI values. Where the value is a whole public member, Tween::Member is
 * enough; an alpha inside a colour or a value behind accessors needs a getter and a setter. These
 * capture the reference by value, since they run after the function has returned.
 */
#include "engine/ui/UiTweens.h"

namespace Engine::UiTween {

Tween Fade(Ref<CanvasGroup> group, float to, float seconds) {
    return Tween::Member(group, &CanvasGroup::alpha, to, seconds);
}

Tween Fade(Ref<Graphic> graphic, float to, float seconds) {
    return Tween::To<float>(
        graphic, [=] { return graphic->color.a; }, [=](float alpha) { graphic->color.a = alpha; }, to, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return Tween::Member(graphic, &Graphic::color, to, seconds);
}

Tween Slide(Ref<Slider> slider, float to, float seconds) {
    return Tween::To<float>(
        slider, [=] { return slider->Value(); }, [=](float value) { slider->SetValue(value); }, to, seconds);
}

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds) {
    return Tween::To<Vec2>(
        rect, [=] { return rect->AnchoredPosition(); }, [=](Vec2 at) { rect->SetAnchoredPosition(at); }, to, seconds);
}

}  // namespace Engine::UiTween
