/*
 * Gathers the character's modules at its root, so that other code can go from a collider to the
 * PlayerView and from there to health, shield, movement or weapons. The modules are looked up
 * among the children, Check verifies most of them, and OnCreate passes the configured health to
 * the health module.
 */
#include "game/character/PlayerView.h"

#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/AnimatorLinker.h"
#include "game/Wiring.h"
#include "game/character/GetDamageModule.h"
#include "game/character/HealthModule.h"
#include "game/character/MagnetModule.h"
#include "game/character/ShieldModule.h"
#include "game/character/StepsModule.h"
#include "game/character/TurnTowardControllerVelocity.h"
#include "game/character/WalkerMovement.h"
#include "game/weapons/WeaponModule.h"

namespace GameCore {

REGISTER_TYPE(CharacterView);
REGISTER_TYPE(PlayerView);

void CharacterView::Describe(Fields& fields) {
    fields.Required("rotateModel", _rotateModel);
    fields.Required("animatorLinker", _animatorLinker);
}

Ref<AnimatorLinker> CharacterView::animatorLinker() const {
    return _animatorLinker;
}

Ref<PlayerView> PlayerView::Of(const Collider& collider) {
    // An empty result is the normal answer for colliders of other things; PlayerTriggerView
    // depends on it to ignore them.
    return collider.GetObject()->Find<PlayerView>();
}

void PlayerView::Describe(Fields& fields) {
    // The base binds the model and animator references; without this call they would stay unbound
    // for the player.
    CharacterView::Describe(fields);
    fields.Required("health", _health).AtLeast(1);
    fields.Optional("bars", _bars);
}

void PlayerView::Check(const Checker& check) {
    // The feedback effects dereference the movement, damage, health, shield and weapon modules
    // without testing them, so a missing one has to be caught here. The steps module has no such
    // check.
    CheckFound(check, _movement);
    CheckFound(check, _getDamageModule);
    CheckFound(check, _healthModule);
    CheckFound(check, _shieldModule);
    CheckFound(check, _magnetModule);
    CheckFound(check, _weaponModule);
    CheckFound(check, _turnTowardControllerVelocity);
    CheckOneCollider(check, *this);
}

// The module accessors are defined here, where the module types are complete; the header only
// forward-declares them.
Ref<WalkerMovement> PlayerView::movement() const {
    return _movement;
}

Ref<GetDamageModule> PlayerView::getDamageModule() const {
    return _getDamageModule;
}

Ref<HealthModule> PlayerView::healthModule() const {
    return _healthModule;
}

Ref<ShieldModule> PlayerView::shieldModule() const {
    return _shieldModule;
}

Ref<MagnetModule> PlayerView::magnetModule() const {
    return _magnetModule;
}

Ref<WeaponModule> PlayerView::weaponModule() const {
    return _weaponModule;
}

Ref<StepsModule> PlayerView::stepsModule() const {
    return _stepsModule;
}

Ref<TurnTowardControllerVelocity> PlayerView::turnTowardControllerVelocity() const {
    return _turnTowardControllerVelocity;
}

void PlayerView::OnCreate() {
    // The configured value becomes both the maximum and the current health. It is handed over
    // once, at creation, so changing _health later has no effect on the module.
    _healthModule->SetHealthMaxAndCurrent(_health);
}

}  // namespace GameCore
