/*
 * Keeps a trigger sphere at the size of the weapon's range and tells the weapon in hand which
 * enemies enter and leave it. An enemy that may not be a target yet is put on a waiting list and
 * passed on when its blocker lifts. Leaving the sphere or changing the weapon ends the wait.
 */
#include "game/weapons/WeaponInteractModule.h"

#include "game/Wiring.h"
#include "game/enemies/Enemy.h"

namespace GameCore {

REGISTER_TYPE(WeaponInteractModule);

void WeaponInteractModule::Describe(Fields& fields) {
    fields.Required("sphereCollider", _sphereCollider);
}

void WeaponInteractModule::Check(const Checker& check) {
    CheckOwnTrigger(check, *this, *_sphereCollider);
}

void WeaponInteractModule::OnTriggerEnter(Collider& other) {
    if (const Ref<Enemy> enemy = Enemy::Of(other); enemy && currentWeapon()) OnEnemyEnter(enemy);
}

void WeaponInteractModule::OnTriggerExit(Collider& other) {
    const Ref<Enemy> enemy = Enemy::Of(other);
    if (!enemy || !currentWeapon()) return;
    StopWaitingFor(enemy);
    currentWeapon()->OnEnemyExit(enemy);
}

Listeners WeaponInteractModule::Follow(Weapon& weapon) {
    // The radius has to be right before the sphere is switched on again, because that decides who
    // is reported to the new weapon.
    ValidateRange();
    // Switched off and on, the sphere reports everyone inside it anew: a new weapon gets those in its own range.
    _enteredBlockedEnemies.clear();
    _sphereCollider->SetEnabled(false);
    _sphereCollider->SetEnabled(true);
    return {weapon.range().onChange.On(this, &WeaponInteractModule::ValidateRange)};
}

void WeaponInteractModule::OnEnemyEnter(Ref<Enemy> enemy) {
    if (!enemy->becomeTargetBlocker.isBlocked()) {
        currentWeapon()->OnEnemyEnter(enemy);
        return;
    }
    _enteredBlockedEnemies.emplace_back(enemy);
    enemy->becomeTargetBlocker.onUnblock.Once(this, [this, enemy] {
        // The callback stays registered when the enemy leaves or the weapon changes, so it has to
        // ask whether the enemy is still on the list. Otherwise the weapon would be given an enemy
        // that is out of range.
        if (StopWaitingFor(enemy)) currentWeapon()->OnEnemyEnter(enemy);
    });
}

bool WeaponInteractModule::StopWaitingFor(Ref<Enemy> enemy) {
    // Stale sightings go first and are not counted: the result speaks only of the enemy asked for.
    std::erase_if(_enteredBlockedEnemies, std::mem_fn(&EnemySighting::IsStale));
    return std::erase_if(_enteredBlockedEnemies, [&](const auto& sighting) { return sighting.IsOf(enemy); }) > 0;
}

}  // namespace GameCore
