/*
 * Draws the weapon's range as a disc that fades in when a battle starts and out when it is
 * completed or failed. The radius follows both a change of weapon and a change of its range, also
 * while the disc is clear.
 */
#include "game/weapons/WeaponTargetZone.h"

#include "game/Wiring.h"
#include "game/battle/BattleManager.h"

namespace GameCore {

REGISTER_TYPE(WeaponTargetZone);

namespace {
constexpr float FadeSeconds = 0.35f;
}  // namespace

void WeaponTargetZone::Check(const Checker& check) {
    CheckFound(check, _disc);
}

void WeaponTargetZone::OnCreate() {
    // The disc starts out clear, and its authored colour is kept as the goal of Show.
    _color = std::exchange(_disc->color, Colors::Clear);
}

Listeners WeaponTargetZone::GetListeners() {
    // The base's listeners must stay in: they follow the weapon, and without them the radius would
    // not be set.
    return WeaponFollower::GetListeners() + Listeners{battleManager->started.On(this, &WeaponTargetZone::Show),
                                                      battleManager->completed.On(this, &WeaponTargetZone::Hide),
                                                      battleManager->failed.On(this, &WeaponTargetZone::Hide)};
}

Listeners WeaponTargetZone::Follow(Weapon& weapon) {
    ValidateRange();
    return {weapon.range().onChange.On(this, &WeaponTargetZone::ValidateRange)};
}

void WeaponTargetZone::FadeTo(float alpha) {
    _fade.Kill();
    const auto setAlpha = [this](float value) { _disc->color = _color.WithAlpha(value); };
    // Starting from the present alpha lets a fade that is cut short turn round without a jump.
    _fade = Tween::Value(this, _disc->color.a, alpha, FadeSeconds, setAlpha);
}

}  // namespace GameCore
