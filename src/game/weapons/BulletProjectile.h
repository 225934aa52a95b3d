#pragma once

#include "game/Game.h"

namespace GameCore {

class Enemy;

/// The part of a bullet that hurts: a trigger that damages the enemies it touches, until it is used up.
class BulletProjectile : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    bool alreadyUsed() const { return _alreadyUsed; }
    void SetDamage(float damage, float critRate, float critDamage);
    void SetMaxTargetsAmount(int maxTargets) { _maxTargets = maxTargets; }
    void ResetProjectile();

    void HitEnemy(Ref<Enemy> enemy);
    /// Rolls for a critical hit.
    float GetAttackDamage() const;
    void UseProjectile();
    void ForceUse();

    void OnTriggerEnter(Collider& other) override;

    TheSignal<Ref<BulletProjectile>> used;
    TheSignal<Ref<Enemy>> hit;

protected:
    virtual void OnUsedProjective() {}

private:
    /// Without this, hits never use the projectile up.
    bool _limitedAttachedTargets = true;
    int _maxTargets = 1;
    float _damage = 0;
    float _critRate = 0;
    float _critDamage = 0;
    int _usedCount = 0;
    bool _alreadyUsed = false;
    OnSelf<Collider> _collider{this};
};

}  // namespace GameCore
