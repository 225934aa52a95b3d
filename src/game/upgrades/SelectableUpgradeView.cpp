/*
 * Fills a card with an upgrade, leaves the spinning to its rotator and takes the payment.
 * SetPreRotate locks the button, RotateToConfig sets the contents and starts the reel, and
 * OnRotationEnded unlocks the button. A click that can be paid for spends the coins and then
 * dispatches onSelect, whose listener decides which effect each card plays.
 */
#include "game/upgrades/SelectableUpgradeView.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIEffect.h"
#include "engine/ui/UiTweens.h"
#include "framework/helpers/TextFormatter.h"
#include "framework/wallet/CurrencyModel.h"
#include "framework/widgets/IconLabelDataPanel.h"
#include "game/upgrades/SelectUpgradeSettings.h"
#include "game/upgrades/SelectableUpgradeViewRotator.h"

namespace GameCore {
namespace {

constexpr Vec3 Punch{0.1f};
constexpr float PunchSeconds = 0.5f;
// The punch runs from 0.25 to 0.75 s after the purchase, so its tail overlaps the closing of the
// roll, which begins after PickSeconds.
constexpr float PunchDelay = 0.25f;
constexpr float FadeSeconds = 0.35f;

}  // namespace

REGISTER_TYPE(SelectableUpgradeView);

void SelectableUpgradeView::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("pictogram", _pictogram);
    fields.Required("description", _description);
    fields.Required("pricePanel", _pricePanel);
    fields.Required("button", _button);
    fields.Required("selectableUpgradeViewRotator", _selectableUpgradeViewRotator);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("bgBlick", _bgBlick);
}

// Restores the opacity that EffectOnNotSelected fades to 0, so a card passed over in one roll is
// visible when it is enabled again.
void SelectableUpgradeView::OnEnable() {
    InjectableMono::OnEnable();
    _button->onClick.Add(this, &SelectableUpgradeView::OnClick);
    _canvasGroup->alpha = 1;
}

void SelectableUpgradeView::OnDisable() {
    InjectableMono::OnDisable();
    _button->onClick.Remove(this, &SelectableUpgradeView::OnClick);
}

void SelectableUpgradeView::SpawnItems(const std::vector<Ref<SelectableUpgradeConfig>>& availableUpgrades) {
    _selectableUpgradeViewRotator->SpawnItems(availableUpgrades);
}

void SelectableUpgradeView::SetPreRotate() {
    StopSelling();
    _selectableUpgradeViewRotator->SetPreRotate();
}

// The contents are set before the reel starts, so config() and price() already tell the result
// during the spin.
void SelectableUpgradeView::RotateToConfig(Ref<SelectableUpgradeConfig> config, float duration, float slowDownDuration,
                                           Tween::Callback onEnd) {
    SetConfig(config);
    _selectableUpgradeViewRotator->RotateToConfig(config, duration, slowDownDuration, std::move(onEnd));
}

void SelectableUpgradeView::SetConfig(Ref<SelectableUpgradeConfig> config) {
    _config = config;
    _isSelected = false;
    _icon->sprite = config->icon;
    _pictogram->GetObject()->SetActive(bool(config->pictogram));
    _pictogram->sprite = config->pictogram;
    _description->text = config->description;
    // Kept in _price so that OnClick charges the same sum that the label shows.
    _price = SelectUpgradeSettings::data()->GetRarityPrice(config->rarity);
    _pricePanel->SetLabel(TextFormatter::ResourceCountIdleFormat(_price));
    // The colour is chosen once, here, while OnClick checks the balance anew.
    _pricePanel->txtLabel()->color = CanAfford() ? Colors::White : Colors::Red;
}

void SelectableUpgradeView::OnRotationEnded() {
    _selectableUpgradeViewRotator->OnRotationEnded();
    _button->interactable = true;
}

void SelectableUpgradeView::StopSelling() {
    _button->interactable = false;
}

void SelectableUpgradeView::EffectOnSelected() {
    _bgBlick->Restart();
    _bgBlick->Play();
    Tween::PunchScale(GetObject(), Punch, PunchSeconds).Delay(PunchDelay).Unscaled();
}

void SelectableUpgradeView::EffectOnNotSelected() {
    UiTween::Fade(_canvasGroup, 0, FadeSeconds).Unscaled();
}

// The button's state is tested here too, since this method is public and can be called without a
// click. Coins are spent and _isSelected is set before the signal goes out, so listeners see a
// finished purchase and a repeated call cannot charge twice.
void SelectableUpgradeView::OnClick() {
    if (_isSelected || !_button->interactable) return;
    if (!CanAfford()) return onNotEnoughMoney.Dispatch();
    softCurrencyModel->Use(static_cast<float>(_price));
    _isSelected = true;
    onSelect.Dispatch(_config);
}

// An exact match is enough: 50 coins buy a card that costs 50.
bool SelectableUpgradeView::CanAfford() const {
    return softCurrencyModel->amount() >= static_cast<float>(_price);
}

}  // namespace GameCore
