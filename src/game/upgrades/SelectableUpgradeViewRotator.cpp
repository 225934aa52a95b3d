/*
 * Stages a card's spin around its reel. SetPreRotate shows the reel and hides the details,
 * RotateToConfig starts the spin and schedules the rarity changes, and OnRotationEnded swaps the
 * reel for the details. The card begins each spin as Fine and climbs one rarity per flash, all
 * flashes sharing one overlay object.
 */
#include "game/upgrades/SelectableUpgradeViewRotator.h"

#include "game/upgrades/SelectableUpgradeViewRarityValidator.h"
#include "game/upgrades/UpgradeRollView2D.h"

namespace GameCore {
namespace {

// Only x is 0, so what starts from this scale opens sideways at its full height.
constexpr Vec3 NoWidth{0, 1, 1};
constexpr float UnfoldSeconds = 0.35f;
constexpr float RevealSeconds = 0.35f;
constexpr Vec3 FlashScale{1, 1.5f, 1};
constexpr float FlashAlpha = 0.3f;
constexpr Vec3 ShakeStrength{5};
constexpr int AxisY = 1;

}  // namespace

REGISTER_TYPE(SelectableUpgradeViewRotator);

void SelectableUpgradeViewRotator::Describe(Fields& fields) {
    fields.Required("upgradeRollView2D", _upgradeRollView2D);
    fields.Required("rarityValidator", _rarityValidator);
    fields.Required("rollContainer", _rollContainer);
    fields.Required("rarity", _rarity);
    fields.Required("deactivateContainer", _deactivateContainer);
    fields.Required("rarityLocalPosRotating", _rarityLocalPosRotating);
    fields.Required("rarityLocalPosNotRotating", _rarityLocalPosNotRotating);
    fields.Required("changeRarityInterval", _changeRarityInterval).AtLeast(0);
    fields.Required("changeRarityAnimTime", _changeRarityAnimTime).AtLeast(0);
    fields.Required("bgLineEffect", _bgLineEffect);
    fields.Required("bgLineEffectOver", _bgLineEffectOver);
}

// Each cell draws on its own, so upgrades may repeat along the strip. The list needs at least one
// config, as its icon is read at once. slotPoints() creates the cells if they are not there yet.
void SelectableUpgradeViewRotator::SpawnItems(const std::vector<Ref<SelectableUpgradeConfig>>& configs) {
    for (const Ref<UpgradeRollPointView>& cell : _upgradeRollView2D->slotPoints()) {
        const Ref<SelectableUpgradeConfig> config = ArrayExtensions::Random(configs);
        cell->SetConfig(config, config->icon);
    }
}

void SelectableUpgradeViewRotator::SetPreRotate() {
    _rollContainer->SetActive(true);
    _deactivateContainer->SetActive(false);
    _rarity->SetLocalPosition(_rarityLocalPosRotating);
    _rarityValidator->SetRarity(Rarity::Fine);
    _bgLineEffect->SetActive(true);
    _bgLineEffect->SetLocalScale(NoWidth);
    Tween::Scale(_bgLineEffect, 1, UnfoldSeconds).Unscaled().Link(this);
}

void SelectableUpgradeViewRotator::RotateToConfig(Ref<SelectableUpgradeConfig> config, float duration,
                                                  float slowDownDuration, Tween::Callback onEnd) {
    // Has to come before Rotate, which writes the target into the landing cell as it starts.
    _upgradeRollView2D->SetTargetToRotateTo(config, config->icon);
    _upgradeRollView2D->Rotate(duration, slowDownDuration, std::move(onEnd));
    // An Epic card passes through Rare, and its second flash begins one interval after the first
    // has ended. With an interval of 0.3 s and an animation of 0.2 s, Rare flashes from 0.3 to 0.5
    // s and Epic from 0.8 to 1.0 s. The delays count from the start of the spin and nothing waits
    // for them at its end, so these times have to fit into the spin.
    if (config->rarity > Rarity::Fine) ChangeRarityWithDelay(Rarity::Rare, _changeRarityInterval);
    if (config->rarity == Rarity::Epic)
        ChangeRarityWithDelay(Rarity::Epic, 2 * _changeRarityInterval + _changeRarityAnimTime);
}

// The details grow from 0 while the badge moves to its resting place; the reel stays active
// beneath until both are done.
void SelectableUpgradeViewRotator::OnRotationEnded() {
    _deactivateContainer->SetActive(true);
    _deactivateContainer->SetLocalScale(0);
    _bgLineEffect->SetActive(false);
    Tween::Sequence(this)
        .Append(Tween::LocalMove(_rarity, _rarityLocalPosNotRotating, RevealSeconds).Ease(Ease::OutBack))
        .Join(Tween::Scale(_deactivateContainer, 1, RevealSeconds).Ease(Ease::OutBack))
        .AppendCallback([this] { _rollContainer->SetActive(false); })
        .Unscaled();
}

// The new look is set halfway, when the flash is at its largest and brightest; the second half
// shrinks and fades it.
void SelectableUpgradeViewRotator::ChangeRarityWithDelay(Rarity rarity, float delay) {
    const float half = _changeRarityAnimTime / 2;
    const Ref<SceneObject> flash = _bgLineEffectOver->GetObject();
    Tween::Sequence(this)
        .AppendInterval(delay)
        .AppendCallback([this] { BeginFlash(); })
        .Append(Tween::Scale(flash, FlashScale, half).Ease(Ease::OutBack))
        .Join(UiTween::Fade(_bgLineEffectOver, FlashAlpha, half))
        .AppendCallback([this, rarity] { _rarityValidator->SetRarity(rarity); })
        .Append(Tween::ScaleAlong(flash, AxisY, 1, half))
        .Join(UiTween::Fade(_bgLineEffectOver, 0, half))
        .AppendCallback([flash] { flash->SetActive(false); })
        .Unscaled();
}

// Runs when the delay is over, not when the sequence is built: an Epic card builds both sequences
// at once, and each must reset the shared overlay at its own start. The shake lasts as long as the
// whole flash.
void SelectableUpgradeViewRotator::BeginFlash() {
    _bgLineEffectOver->GetObject()->SetActive(true);
    _bgLineEffectOver->GetObject()->SetLocalScale(NoWidth);
    _bgLineEffectOver->color = Colors::White.WithAlpha(0);
    Tween::ShakePosition(GetObject(), _changeRarityAnimTime, ShakeStrength).Unscaled();
}

}  // namespace GameCore
