/*
 * Takes a tap through payment, a raised draw count and the opening of the popup, whose content
 * does the actual drawing. The price follows from the saved count, so it survives a restart.
 * Enabling, a purchase and the popup starting to hide refresh the button, while a change of
 * currency refreshes its state but not the label.
 */
#include "game/talents/DrawTalentButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/Wiring.h"
#include "game/talents/TalentDrawer.h"
#include "game/talents/TalentsManager.h"
#include "game/talents/TalentsSettings.h"

namespace GameCore {

REGISTER_TYPE(DrawTalentButton);

void DrawTalentButton::Describe(Fields& fields) {
    fields.Required("priceLabel", _priceLabel);
}

void DrawTalentButton::Check(const Checker& check) {
    CheckFound(check, _button);
}

void DrawTalentButton::OnEnable() {
    InjectableMono::OnEnable();
    _button->onClick.Add(this, &DrawTalentButton::OnClick);
    ValidatePrice();
}

void DrawTalentButton::OnDisable() {
    InjectableMono::OnDisable();
    _button->onClick.Remove(this, &DrawTalentButton::OnClick);
}

Listeners DrawTalentButton::GetListeners() {
    return {currencyModel->onChange().On(this, &DrawTalentButton::ValidateButton)};
}

int DrawTalentButton::price() const {
    return TalentsSettings::data()->GetDrawPrice(_drawsCount.value());
}

bool DrawTalentButton::IsAffordable() const {
    return currencyModel->amount() >= static_cast<float>(price());
}

bool DrawTalentButton::CanDraw() const {
    return IsAffordable() && !talentsManager->growableModels().empty();
}

void DrawTalentButton::ValidateButton() {
    _button->interactable = IsAffordable();
    // Too few gems only make the button unresponsive; with no talent left to grow the whole object
    // is switched off.
    if (talentsManager->growableModels().empty()) GetObject()->SetActive(false);
}

void DrawTalentButton::ValidatePrice() {
    _priceLabel->text = std::to_string(price());
    ValidateButton();
}

void DrawTalentButton::OnClick() {
    const Ref<TalentCardDrawPopup> popup = _popup.Get();
    // Checked before anything is paid: the draw happens as the popup's content is enabled, so a
    // payment while the popup is still visible or blocked would buy no draw.
    if (!CanDraw() || !popup->isFullyHidden() || popup->showBlocker.isBlocked()) return;

    // The price depends on the count, so it must be paid before the count rises. With prices 10
    // and 20 and no earlier draw, this takes 10 and the label then changes to 20.
    currencyModel->Use(static_cast<float>(price()));
    _drawsCount.SetValue(std::min(_drawsCount.value() + 1, MostDraws));
    // Showing draws a talent and reserves it. The payment, the count and the reservation are stored in this one frame,
    // and so reach the disk together.
    popup->Show();

    popup->hideCompleted.Once(this, [this] { onDrawEnded.Dispatch(); });
    popup->hideStarted.Once(this, &DrawTalentButton::ValidateButton);
    ValidatePrice();
}

}  // namespace GameCore
