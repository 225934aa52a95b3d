/*
 * Writes a weapon's bullet count and magazine size to a text, with a pulse at each change. Follow
 * shows the current state at once and hands back the subscriptions that keep it up to date.
 */
#include "game/weapons/BulletsDisplay.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scenery/Pulser.h"

namespace GameCore {

REGISTER_TYPE(BulletsDisplay);

void BulletsDisplay::Describe(Fields& fields) {
    fields.Optional("iconRect", _iconRect);
    fields.Required("amountText", _amountText);
    fields.Optional("pulseAnimation", _pulseAnimation);
}

Ref<RectTransform> BulletsDisplay::icon() const {
    return _iconRect;
}

void BulletsDisplay::SetAmount(float amount, float maxAmount) {
    _amountText->text = FormatAmount(amount, maxAmount);
    if (_pulseAnimation) _pulseAnimation->Punch();
}

std::string BulletsDisplay::FormatAmount(float amount, float maxAmount) const {
    // Fractions round up, so 6.2 of 12 reads "7/12", and zero appears only when nothing is left.
    return fmt::format("{}/{}", CeilToInt(amount), CeilToInt(maxAmount));
}

void BulletsDisplay::OnBuilt() {
    if (!_pulseAnimation) _pulseAnimation = GetObject()->Find<Pulser>();
}

Listeners BulletsDisplay::Follow(Weapon& weapon) {
    Update();
    // The count and the magazine size change separately, so both need a listener.
    return {weapon.onChangedBulletsAmount.On(this, &BulletsDisplay::Update),
            weapon.bulletsAmount().onChange.On(this, &BulletsDisplay::Update)};
}

void BulletsDisplay::Update() {
    // Follow gets here too, so currentWeapon() must already be set when it is called.
    Weapon& weapon = *currentWeapon();
    SetAmount(static_cast<float>(weapon.currentBulletsCount()), static_cast<float>(weapon.bulletsAmount().Value()));
}

}  // namespace GameCore
