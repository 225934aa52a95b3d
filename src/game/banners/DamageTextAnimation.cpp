#include "game/banners/DamageTextAnimation.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/scenery/CameraRef.h"
#include "framework/wallet/CollectCurrencyPoints.h"
#include "game/character/PlayerView.h"

namespace GameCore {
namespace {

// A number pops in a little larger than it settles, never so large that it stands taller than the hero.
constexpr float SmallestStartScale = 1.2f;
constexpr float LargestStartScale = 1.5f;
constexpr float LargestTilt = 20;
constexpr Vec3 Rise{0, 50, 0};
constexpr float SettleSeconds = 0.25f;
constexpr float FadeSeconds = 0.5f;
// Canvas units between a number moved aside and the hero.
constexpr float Gap = 4;
// About the width of a digit of our typeface, as a share of the text's size; a wider text shrinks to fit.
constexpr float LetterWidth = 0.62f;

Rect Around(const Rect& box, const Rect& other) {
    return {glm::min(box.min, other.min), glm::max(box.max, other.max)};
}

/// From his feet to the top of his bars, and as wide as they and their labels are, in pixels.
Rect HeroOnScreen(const PlayerView& hero, const RectTransform& bars, const Camera& camera) {
    const Vec2 feet(camera.WorldToScreen(hero.GetObject()->Position()));
    Rect box{feet, feet};
    for (const Ref<RectTransform>& part : bars.GetObject()->FindAllInChildren<RectTransform>(Inactive::Skipped)) {
        const Rect rect = part->LocalRect();
        for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const Vec2 point(camera.WorldToScreen(part->GetObject()->TransformPoint(Vec3(corner, 0))));
            box = Around(box, {point, point});
        }
    }
    return box;
}

/// Makes the panel as wide as its text, so that a number moved aside stands close beside the hero.
void FitToText(IconLabelDataPanel& panel) {
    const Text& label = *panel.txtLabel();
    const auto letters = std::ranges::count_if(label.text, [](char byte) { return (byte & 0xC0) != 0x80; });
    const Ref<RectTransform> rect = label.GetObject()->Find<RectTransform>();
    rect->SetSize({(static_cast<float>(letters) * LetterWidth + 2 * label.outline) * label.style.size, rect->Size().y});
}

/// What a number covers on its way, in pixels: from where it pops in, at its largest and turned, to where it settles.
Rect WayOf(SceneObject& number) {
    const Rect popped = RectTransform::WorldRectOf(number);
    const Vec3 position = number.LocalPosition();
    const Quat rotation = number.LocalRotation();
    const Vec3 scale = number.LocalScale();
    number.SetLocalPosition(position + Rise);
    number.SetLocalRotation(NoRotation);
    number.SetLocalScale(1);
    const Rect settled = RectTransform::WorldRectOf(number);
    number.SetLocalPosition(position);
    number.SetLocalRotation(rotation);
    number.SetLocalScale(scale);
    return Around(popped, settled);
}

}  // namespace

REGISTER_TYPE(DamageTextAnimation);

void DamageTextAnimation::Describe(Fields& fields) {
    fields.Required("pool", _pool);
}

void DamageTextAnimation::Damage(int amount, Vec3 worldPosition) {
    Float(_pool.Get(), std::to_string(amount), worldPosition);
}

void DamageTextAnimation::DamagePlayer(int amount, Vec3 worldPosition) {
    ShowText(std::to_string(amount), worldPosition, Colors::Red);
}

void DamageTextAnimation::ShowText(const std::string& text, Vec3 worldPosition, Color color) {
    const Ref<IconLabelDataPanelPoolItem> panel = _pool.Get();
    panel->txtLabel()->color = color;
    Float(panel, text, worldPosition);
}

void DamageTextAnimation::Float(Ref<IconLabelDataPanelPoolItem> panel, const std::string& text, Vec3 worldPosition) {
    const Ref<SceneObject> object = panel->GetObject();
    object->SetAsLastSibling();
    panel->SetLabel(text);
    FitToText(*panel);
    const auto point = collectCurrencyPoints->GetPoint(worldPosition);
    object->SetPosition(point->GetObject()->Position());
    collectCurrencyPoints->ReturnPoint(point);

    object->SetLocalScale(Random::Range(SmallestStartScale, LargestStartScale));
    object->SetLocalRotation(Euler({0, 0, Random::Range(-LargestTilt, LargestTilt)}));
    KeepClearOfHero(*object);
    Tween::Sequence(panel)
        .Append(Tween::Scale(object, 1, SettleSeconds).Ease(Ease::InOutBack))
        .Join(Tween::LocalRotate(object, Vec3(0), SettleSeconds).Ease(Ease::InOutBack))
        .Join(Tween::LocalMove(object, Rise, SettleSeconds).Relative())
        .Append(UiTween::Tint(panel->txtLabel(), Colors::Clear, FadeSeconds))
        .AppendCallback([panel] {
            panel->txtLabel()->color = Colors::White;
            panel->pool->Return(panel);
        });
}

void DamageTextAnimation::KeepClearOfHero(SceneObject& number) const {
    const Ref<RectTransform> bars = playerView->bars();
    if (!bars) return;
    const Rect hero = HeroOnScreen(*playerView, *bars, *cameraRef->cam());
    const Rect way = WayOf(number);
    if (const Vec2 shared = Overlap(way, hero).Size(); shared.x <= 0 || shared.y <= 0) return;

    // To the nearer side, unless only the other has room on the screen.
    const float gap = Gap * Canvas::ScreenScale();
    const float toLeft = hero.min.x - gap - way.max.x;
    const float toRight = hero.max.x + gap - way.min.x;
    const bool leftFits = way.min.x + toLeft >= 0;
    const bool rightFits = way.max.x + toRight <= Screen::Size().x;
    const bool goesLeft = leftFits && (!rightFits || -toLeft < toRight);
    number.SetPosition(number.Position() + Vec3(goesLeft ? toLeft : toRight, 0, 0));
}

}  // namespace GameCore
