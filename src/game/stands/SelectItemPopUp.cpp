/*
 * Drives the popups of the stands. The price decides between a plain select text and a price
 * panel, whose label turns red while the balance is too low. Selecting tests the balance, takes
 * the coins and only then tells the stand through onSelect. The effect and weapon popups fill
 * their own widgets and start out free until a price is set.
 */
#include "game/stands/SelectItemPopUp.h"

#include "framework/helpers/TextFormatter.h"
#include "framework/wallet/CurrencyModel.h"
#include "framework/widgets/CanvasRef.h"
#include "framework/widgets/IconLabelDataPanel.h"
#include "game/banners/Banners.h"
#include "game/stands/WeaponRarityLook.h"
#include "game/upgrades/SelectableUpgradeConfig.h"

namespace GameCore {

REGISTER_TYPE(SelectEffectPopUp);
REGISTER_TYPE(SelectWeaponPopUp);

void SelectItemPopUp::Describe(Fields& fields) {
    TypePopup::Describe(fields);
    fields.Required("selectButton", _selectButton);
    fields.Required("selectText", _selectText);
    fields.Required("pricePanel", _pricePanel);
    fields.Required("notEnoughMoney", _notEnoughMoney);
}

void SelectItemPopUp::OnInject() {
    TypePopup::OnInject();
    // It comes with its stand, which turns with the location and shrinks away; on the screen it must do neither.
    GetObject()->SetParent(canvasRef->GetObject(), Keep::LocalPose);
    GetObject()->ResetLocalPose();
}

Listeners SelectItemPopUp::GetListeners() {
    // Keeps the label's color right when the balance changes while the price stays the same.
    return {softCurrencyModel->onChange().On(this, &SelectItemPopUp::ValidateAvailability)};
}

void SelectItemPopUp::OnEnable() {
    TypePopup::OnEnable();
    // Paired with the removal in OnDisable, so that switching the popup off and on doesn't pile up
    // handlers.
    _selectButton->onClick.Add(this, &SelectItemPopUp::OnSelect);
}

void SelectItemPopUp::OnDisable() {
    TypePopup::OnDisable();
    _selectButton->onClick.Remove(this, &SelectItemPopUp::OnSelect);
}

void SelectItemPopUp::SetPrice(int price) {
    _price = price;
    // Just one of the two is active: a price of 25 shows the panel, 0 or -1 the select text.
    _pricePanel->GetObject()->SetActive(price > 0);
    _selectText->SetActive(price <= 0);
    _pricePanel->SetLabel(TextFormatter::ResourceCountIdleFormat(price));
    ValidateAvailability();
}

bool SelectItemPopUp::IsAffordable() const {
    // A balance equal to the price is enough, and a price of 0 or -1 passes even without coins.
    return softCurrencyModel->amount() >= static_cast<float>(_price);
}

void SelectItemPopUp::ValidateAvailability() {
    _pricePanel->txtLabel()->color = IsAffordable() ? Colors::White : Colors::Red;
}

void SelectItemPopUp::OnSelect() {
    // The button can still be hit while the popup fades out, when no stand is listening any more.
    if (isHidden()) return;
    if (!IsAffordable()) {
        ShowNotEnoughMoney();
        return;
    }
    // Skipped for free items, whose price may be negative. The coins go before the dispatch, so
    // the stand hands over only what has been paid for.
    if (_price > 0) softCurrencyModel->Use(_price);
    // The stand's Take runs inside this call and hides the popup through FinishTaking, so the Hide
    // below can meet a popup that is already hidden.
    onSelect.Dispatch();
    Hide();
}

void SelectItemPopUp::ShowNotEnoughMoney() {
    ShowNotEnoughMoneyBadge(_notEnoughMoney);
}

void SelectEffectPopUp::Describe(Fields& fields) {
    SelectItemPopUp::Describe(fields);
    fields.Required("title", _title);
    fields.Required("description", _description);
    fields.Required("icon", _icon);
}

void SelectEffectPopUp::SetData(Ref<SelectableUpgradeConfig> config, const std::string& title) {
    _title->text = title;
    _icon->sprite = config->icon;
    _description->text = config->description;
    // Drops the price of an earlier filling. The stand sets its own price after this call, and
    // only when that is above 0.
    SetPrice(0);
}

void SelectWeaponPopUp::Describe(Fields& fields) {
    SelectItemPopUp::Describe(fields);
    fields.Required("title", _title);
    fields.Required("icon", _icon);
    fields.Required("damage", _damage);
    fields.Required("bullets", _bullets);
    fields.Required("range", _range);
    fields.Required("shootingInterval", _shootingInterval);
    fields.Required("specialSkillContainer", _specialSkillContainer);
    fields.Required("specialSkill", _specialSkill);
    fields.Required("weaponRaritySender", _weaponRaritySender);
}

void SelectWeaponPopUp::SetData(Ref<WeaponConfig> config) {
    _title->text = config->title;
    _icon->sprite = config->icon;
    _damage->text = TextFormatter::ResourceCountIdleFormat(ToInt(config->damage));
    _bullets->text = std::to_string(config->bulletsAmount);
    _range->text = fmt::format("{0}m", config->range);
    _shootingInterval->text = fmt::format("{0}s", config->shootingInterval);
    _specialSkillContainer->SetActive(config->specialSkill);
    _specialSkill->text = config->specialSkillName;
    // Reaches the changers that the sender finds under its object; each picks its own color,
    // sprite or text for the rarity.
    _weaponRaritySender->SendRarity(config->rarity);
    SetPrice(0);
}

}  // namespace GameCore
