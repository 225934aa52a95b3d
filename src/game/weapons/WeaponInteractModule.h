#pragma once

#include "game/weapons/WeaponFollower.h"

namespace GameCore {

/// The sphere of the weapon's range, which tells the weapon who enters and leaves it.
class WeaponInteractModule : public WeaponFollower {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void SetRange(float range) { _sphereCollider->SetRadius(std::max(range, 0.0f)); }
    void ValidateRange() { SetRange(currentWeapon()->range().Value()); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    Listeners Follow(Weapon& weapon) override;

private:
    void OnEnemyEnter(Ref<Enemy> enemy);
    /// False when the enemy was not waiting.
    bool StopWaitingFor(Ref<Enemy> enemy);

    Ref<SphereCollider> _sphereCollider;
    /// In range, but not yet allowed to be a target.
    std::vector<EnemySighting> _enteredBlockedEnemies;
};

}  // namespace GameCore
