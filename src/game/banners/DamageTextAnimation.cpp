#include "game/banners/DamageTextAnimation.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/wallet/CollectCurrencyPoints.h"

namespace GameCore {
namespace {

constexpr float SmallestStartScale = 2;
constexpr float LargestStartScale = 3;
constexpr float LargestTilt = 20;
constexpr Vec3 Rise{0, 50, 0};
constexpr float SettleSeconds = 0.25f;
constexpr float FadeSeconds = 0.5f;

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
    const auto point = collectCurrencyPoints->GetPoint(worldPosition);
    object->SetPosition(point->GetObject()->Position());
    collectCurrencyPoints->ReturnPoint(point);

    object->SetLocalScale(Random::Range(SmallestStartScale, LargestStartScale));
    object->SetLocalRotation(Euler({0, 0, Random::Range(-LargestTilt, LargestTilt)}));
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

}  // namespace GameCore
