/*
 * Changes the character's stats, some for as long as the action holds and some for good. Dodge
 * chance, speed and the changes of maximum health and shield are modifiers keyed by the action
 * instance, and RemoveAction takes them off by the same key. A single heal and added shield points
 * are not undone. The two per-room actions subscribe in ApplyAction and do their work when
 * RoomsManager signals that a room was left; RemoveAction unsubscribes the same methods.
 */
#include "game/actions/PlayerActions.h"

#include "framework/configs/Tuning.h"
#include "game/character/GetDamageModule.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/character/ShieldModule.h"
#include "game/character/WalkerMovement.h"
#include "game/rooms/RoomsManager.h"

namespace GameCore {

REGISTER_TYPE(PlayerDodgeChanceSelectableUpgradeAction);
REGISTER_TYPE(PlayerSpeedSelectableUpgradeAction);
REGISTER_TYPE(PlayerMaxHealthSelectableUpgradeAction);
REGISTER_TYPE(PlayerMaxShieldSelectableUpgradeAction);
REGISTER_TYPE(PlayerShieldSelectableUpgradeAction);
REGISTER_TYPE(PlayerHealSelectableUpgradeAction);
REGISTER_TYPE(PlayerHealEachRoomSelectableUpgradeAction);
REGISTER_TYPE(PlayerNoDamageEachRoomSelectableUpgradeAction);

void PlayerDodgeChanceSelectableUpgradeAction::Describe(Fields& fields) {
    // A room's effects may take some of the chance away as well as give it.
    fields.Required("addAmount", _addAmount).Within(-1, 1);
}

void PlayerDodgeChanceSelectableUpgradeAction::ApplyAction() {
    playerView->getDamageModule()->dodgeChance().AddModifier(this, FloatModifier(_addAmount, NumericAction::Add));
}

void PlayerDodgeChanceSelectableUpgradeAction::RemoveAction() {
    playerView->getDamageModule()->dodgeChance().RemoveModifier(this);
}

void PlayerSpeedSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Required("multiplier", _multiplier).Within(1 / Tuning::LargestFactor, Tuning::LargestFactor);
}

void PlayerSpeedSelectableUpgradeAction::ApplyAction() {
    playerView->movement()->speed().AddModifier(this, FloatModifier(_multiplier, NumericAction::Multiply));
}

void PlayerSpeedSelectableUpgradeAction::RemoveAction() {
    playerView->movement()->speed().RemoveModifier(this);
}

void PlayerMaxHealthSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Required("modifier", _modifier);
    fields.Optional("addThisAmountToCurrentHealth", _addThisAmountToCurrentHealth);
    fields.Optional("updateCurrentHealth", _updateCurrentHealth);
}

void PlayerMaxHealthSelectableUpgradeAction::ApplyAction() {
    HealthModule& health = *playerView->healthModule();
    // Read before the modifier goes in, so that gain is the real difference, whatever kind of
    // modifier it is.
    const float maxBefore = health.maxHealthAmount();
    health.maxHealthModifier().AddModifier(this, _modifier);
    const float gain = health.maxHealthAmount() - maxBefore;
    // With 60 of 100 health and a maximum raised to 120, gain is 20 and health becomes 80. If
    // _updateCurrentHealth is set as well, the next line then fills it to 120.
    if (_addThisAmountToCurrentHealth && gain > 0) health.SetAmount(health.amount() + gain, true);
    if (_updateCurrentHealth) health.SetAmount(health.maxHealthAmount(), true);
    // Health above a lowered maximum would show on the bar and absorb the next blow.
    if (gain < 0) health.SetAmount(health.amount(), /*dispatchDamageHealEvents=*/false);
}

void PlayerMaxHealthSelectableUpgradeAction::RemoveAction() {
    playerView->healthModule()->maxHealthModifier().RemoveModifier(this);
}

void PlayerMaxShieldSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Required("addAmount", _addAmount).Within(0, Tuning::MostPoints);
}

void PlayerMaxShieldSelectableUpgradeAction::ApplyAction() {
    ShieldModule& shield = *playerView->shieldModule();
    shield.maxShieldModifier().AddModifier(this, FloatModifier(_addAmount, NumericAction::Add));
    // Filled after the modifier is in, so that the added points count: 20 of 50 with 30 added
    // becomes 80 of 80.
    shield.SetAmount(shield.maxShieldAmount());
}

void PlayerMaxShieldSelectableUpgradeAction::RemoveAction() {
    playerView->shieldModule()->maxShieldModifier().RemoveModifier(this);
}

void PlayerShieldSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Required("amount", _amount).Within(0, Tuning::MostPoints);
}

void PlayerShieldSelectableUpgradeAction::ApplyAction() {
    ShieldModule& shield = *playerView->shieldModule();
    const float points = shield.amount() + _amount;
    // Only the part that does not fit raises the maximum: 40 of 50 with 25 more gives 65 points,
    // an excess of 15 and a new maximum of 65. With 5 more there is no excess and the maximum
    // stays.
    const float excess = points - shield.maxShieldAmount();
    if (excess > 0) shield.maxShieldModifier().AddModifier(this, FloatModifier(excess, NumericAction::Add));
    // Set after the maximum was raised, so that the points have room.
    shield.SetAmount(points);
}

void PlayerHealSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Required("amount", _amount).Within(0, Tuning::MostPoints);
}

void PlayerHealSelectableUpgradeAction::ApplyAction() {
    playerView->healthModule()->Heal(_amount);
}

void PlayerHealEachRoomSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Required("healAmount", _healAmount).Within(0, Tuning::MostPoints);
}

void PlayerHealEachRoomSelectableUpgradeAction::ApplyAction() {
    roomsManager->onRoomLeaved.On(this, &PlayerHealEachRoomSelectableUpgradeAction::OnRoomLeaved);
}

void PlayerHealEachRoomSelectableUpgradeAction::RemoveAction() {
    roomsManager->onRoomLeaved.Off(this, &PlayerHealEachRoomSelectableUpgradeAction::OnRoomLeaved);
}

void PlayerHealEachRoomSelectableUpgradeAction::OnRoomLeaved() {
    HealthModule& health = *playerView->healthModule();
    if (health.amount() < health.maxHealthAmount()) health.Heal(_healAmount);
}

void PlayerNoDamageEachRoomSelectableUpgradeAction::Describe(Fields& fields) {
    fields.Required("noDamageTimes", _noDamageTimes).Within(0, Tuning::MostTimes);
}

void PlayerNoDamageEachRoomSelectableUpgradeAction::ApplyAction() {
    roomsManager->onRoomLeaved.On(this, &PlayerNoDamageEachRoomSelectableUpgradeAction::OnRoomLeaved);
    // Cancelled hits are counted through this signal, as OnRoomLeaved needs the number to tell
    // what is left over.
    playerView->getDamageModule()->onNoDamage.On(this, &PlayerNoDamageEachRoomSelectableUpgradeAction::OnNoDamage);
}

void PlayerNoDamageEachRoomSelectableUpgradeAction::RemoveAction() {
    roomsManager->onRoomLeaved.Off(this, &PlayerNoDamageEachRoomSelectableUpgradeAction::OnRoomLeaved);
    playerView->getDamageModule()->onNoDamage.Off(this, &PlayerNoDamageEachRoomSelectableUpgradeAction::OnNoDamage);
}

void PlayerNoDamageEachRoomSelectableUpgradeAction::OnRoomLeaved() {
    GetDamageModule& hitGate = *playerView->getDamageModule();
    // What is left of the last grant. It can drop below 0 if hits were cancelled by charges from
    // another source; then nothing is taken back.
    const int unused = _noDamageTimes - _usedNoDamageTimesInThisRoom;
    // With 3 charges and 1 used, 2 are withdrawn here and 3 added below, so the next room starts
    // with 3, not 5. When the first room is left nothing has been granted yet, and _usedInPrevRoom
    // stops charges from being withdrawn that were never given.
    if (_usedInPrevRoom && unused > 0) hitGate.AddNoDamageHits(-unused);
    // Starts the count for the room ahead; hits counted before the first grant are dropped here
    // too.
    _usedNoDamageTimesInThisRoom = 0;
    hitGate.AddNoDamageHits(_noDamageTimes);
    _usedInPrevRoom = true;
}

}  // namespace GameCore
