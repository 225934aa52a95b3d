/*
 * Turns the shots of the weapon in hand into aiming and strafing. The base listener translates the
 * weapon's start and end signals into a flag and two hooks, which the other two types build on.
 * The rotator faces its target every frame: the weapon names it at the start of a shot, and after
 * the end a routine keeps choosing a new one. The animator reads the flag and the model's facing
 * to split the walk into a forward and a sideways part.
 */
#include "game/weapons/WeaponAiming.h"

#include "framework/animation/AnimationApplier.h"
#include "game/Facing.h"
#include "game/Wiring.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/character/SimpleWalkerController.h"
#include "game/character/TurnTowardControllerVelocity.h"
#include "game/character/WalkerMovement.h"
#include "game/level/LevelManager.h"

namespace GameCore {

REGISTER_TYPE(WeaponIsShootingListener);
REGISTER_TYPE(MainCharacterWeaponShootingRotatator);
REGISTER_TYPE(MainCharacterMovementAnimator);

namespace {
constexpr float ReAimSeconds = 0.1f;
}  // namespace

Listeners WeaponIsShootingListener::Follow(Weapon& weapon) {
    // A weapon that is put away in the middle of a shot never says that it has ended.
    if (_isShooting) EndShooting();
    // The reference outlasts the subscriptions, so this hook still gets the previous weapon. After
    // a spell of being disabled that can be the same weapon, which is then unsubscribed and
    // subscribed again.
    if (_subscribedWeapon) OnUnsubscribe(*_subscribedWeapon);
    _subscribedWeapon = &weapon;
    OnSubscribe(weapon);
    return {weapon.shootingStarted.On(this, &WeaponIsShootingListener::StartShooting),
            weapon.shootingEnded.On(this, &WeaponIsShootingListener::EndShooting)};
}

void WeaponIsShootingListener::OnDisable() {
    WeaponFollower::OnDisable();
    EndShooting();
}

void WeaponIsShootingListener::StartShooting(Ref<SceneObject> target) {
    _isShooting = true;
    OnShootingStarted(target);
}

void WeaponIsShootingListener::EndShooting() {
    _isShooting = false;
    OnShootingEnded();
}

void MainCharacterWeaponShootingRotatator::OnShootingStarted(Ref<SceneObject> target) {
    // A running ReAim would replace the target of this shot with its own choice.
    _reAimRoutine.Stop();
    player()->turnTowardControllerVelocity()->blocker.Add(this);
    _target = target;
    Rotate();
}

void MainCharacterWeaponShootingRotatator::OnShootingEnded() {
    // Disabling comes through here even when no shot was on, possibly before injection, when there
    // is no player to unblock.
    if (!injected()) return;
    player()->turnTowardControllerVelocity()->blocker.Remove(this);
    _target = nullptr;
    _reAimRoutine.Stop();
    if (!levelManager->isCompleted() && !IsPlayerDead()) _reAimRoutine = StartRoutine(ReAim());
}

void MainCharacterWeaponShootingRotatator::Rotate() {
    // A target that has gone back to its pool is not where it fell.
    if (!_target || !_target->IsActiveInHierarchy() || IsPlayerDead()) return;
    Face(*player()->rotateModel(), _target->Position());
}

Routine MainCharacterWeaponShootingRotatator::ReAim() {
    while (true) {
        // The wait comes first, so for 0.1 seconds after a shot the target stays null and Rotate
        // leaves the model as it is.
        co_await WaitSeconds(ReAimSeconds);
        if (!currentWeapon()) continue;
        currentWeapon()->ClearDeadEnemies();
        _target = currentWeapon()->GetShootTarget();
    }
}

bool MainCharacterWeaponShootingRotatator::IsPlayerDead() const {
    return player()->healthModule()->isDead();
}

void MainCharacterMovementAnimator::Describe(Fields& fields) {
    fields.Required("forwardApplier", _forwardApplier);
    fields.Required("rightApplier", _rightApplier);
}

void MainCharacterMovementAnimator::Check(const Checker& check) {
    CheckAnimation(check, *_forwardApplier);
    CheckAnimation(check, *_rightApplier);
}

void MainCharacterMovementAnimator::OnFrame() {
    const Vec3 direction = Normalized(player()->movement()->controller()->movementDirection());
    // While strafing, the two values are the shares of the movement along the model's axes: aiming
    // north and walking east gives 0 and 1, walking back south gives -1 and 0. Without a shot, or
    // standing still, they are 1 and 0, the plain forward walk.
    const bool isStrafing = isShooting() && direction != Vec3(0);
    const SceneObject& model = *player()->rotateModel();
    _forwardApplier->ApplyFloat(isStrafing ? Dot(direction, model.Forward()) : 1);
    _rightApplier->ApplyFloat(isStrafing ? Dot(direction, model.Right()) : 0);
}

}  // namespace GameCore
