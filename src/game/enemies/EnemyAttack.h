#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/enemies/EnemyModule.h"

namespace Vormex {
class AnimationApplier;
class SoundPool;
}  // namespace Vormex

namespace GameCore {

/// One attack of an enemy, which reaches as far as the sphere trigger on its object.
class EnemyAttack : public EnemyModule {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// The seconds from the start of the attack to the blow.
    float timePreload() const { return _timeAnimationBeforeRealAttack + _attackDelay; }
    Ref<SphereCollider> collider() const { return _collider; }
    /// The character, while it is inside the trigger.
    Ref<PlayerView> currentTarget() const;
    bool isAttacking() const { return _isAttacking; }
    bool CanAttack() const { return static_cast<bool>(_currentTarget); }

    void Attack();
    void EndAttack();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    TheSignal<> onAttackPreLoad;
    TheSignal<> onAttackEnded;

protected:
    virtual void OnAttack() = 0;
    /// The blow lands.
    virtual void OnAttackComplete() {}
    virtual void OnEndAttack() = 0;

    void OnDisable() override;

private:
    Routine LookAtTarget();

    bool _stopMovement = false;
    bool _lookAtTarget = true;
    float _attackDelay = 0;
    float _timeAnimationBeforeRealAttack = 0;
    OnSelf<SphereCollider> _collider{this};
    Ref<PlayerView> _currentTarget;
    bool _isAttacking = false;
    RoutineHandle _lookAtRoutine;
    Tween _delayTween;
};

/// A swing whose animation lands the blow; it hurts the character if that is near and in front.
class AnimationMeleeAttack : public EnemyAttack {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnAttack() override;
    void OnAttackComplete() override;
    void OnEndAttack() override {}

private:
    bool CanHit() const;

    Ref<AnimationApplier> _animatorParameterApplier;
    float _maxAttackRange = 0;
    /// How far in front of the enemy the character must be, in world units.
    float _minDot = 0;
    Ref<SoundPool> _soundPool;
};

}  // namespace GameCore
