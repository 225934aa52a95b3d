#pragma once

#include "game/weapons/WeaponFollower.h"

namespace Vormex {
class AnimationApplier;
}  // namespace Vormex

namespace GameCore {

class LevelManager;

/// Knows whether the weapon in hand is shooting.
class WeaponIsShootingListener : public WeaponFollower {
public:
    bool isShooting() const { return _isShooting; }

protected:
    virtual void OnSubscribe(Weapon& /*weapon*/) {}
    virtual void OnUnsubscribe(Weapon& /*weapon*/) {}
    virtual void OnShootingStarted(Ref<SceneObject> /*target*/) {}
    virtual void OnShootingEnded() {}

    Listeners Follow(Weapon& weapon) override;
    void OnDisable() override;

private:
    void StartShooting(Ref<SceneObject> target);
    void EndShooting();

    Ref<Weapon> _subscribedWeapon;
    bool _isShooting = false;
};

/// Turns the character's model to face what it shoots at.
class MainCharacterWeaponShootingRotatator : public WeaponIsShootingListener {
protected:
    void OnShootingStarted(Ref<SceneObject> target) override;
    void OnShootingEnded() override;

private:
    void OnFrame() override { Rotate(); }
    void Rotate();
    Routine ReAim();
    bool IsPlayerDead() const;

    Injected<LevelManager> levelManager{this};
    Ref<SceneObject> _target;
    RoutineHandle _reAimRoutine;
};

/// Blends the walk animation by the way the character moves relative to where it aims.
class MainCharacterMovementAnimator : public WeaponIsShootingListener {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

private:
    void OnFrame() override;

    Ref<AnimationApplier> _forwardApplier;
    Ref<AnimationApplier> _rightApplier;
};

}  // namespace GameCore
