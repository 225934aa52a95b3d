/*
 * Runs an enemy's attack from wind-up to blow. Attack announces the wind-up, waits out the delay
 * and calls the derived OnAttack, while the blow waits for the attacked signal of the enemy's
 * attack module. The trigger callbacks keep the target current meanwhile, so a character who steps
 * out before the blow is not hurt by it. EndAttack has to follow Attack, because it gives back the
 * movement that Attack stopped.
 */
#include "game/enemies/EnemyAttack.h"

#include "framework/animation/AnimationApplier.h"
#include "framework/configs/Tuning.h"
#include "framework/sound/SoundPool.h"
#include "game/Facing.h"
#include "game/Wiring.h"
#include "game/character/GetDamageModule.h"
#include "game/character/PlayerView.h"
#include "game/enemies/AIMovementModule.h"
#include "game/enemies/EnemyAttackModule.h"

namespace GameCore {

REGISTER_TYPE(AnimationMeleeAttack);

void EnemyAttack::Describe(Fields& fields) {
    fields.Optional("stopMovement", _stopMovement);
    fields.Optional("lookAtTarget", _lookAtTarget);
    fields.Optional("attackDelay", _attackDelay).Within(0, Tuning::LongestWait);
    // The blow is not timed by this value: it only lengthens timePreload, so it has to agree with
    // the moment at which the animation announces the blow. With an attackDelay of 0.5 and 0.3
    // here, timePreload is 0.8 seconds.
    fields.Optional("timeAnimationBeforeRealAttack", _timeAnimationBeforeRealAttack).Within(0, Tuning::LongestWait);
}

void EnemyAttack::Check(const Checker& check) {
    EnemyModule::Check(check);
    CheckFound(check, _collider);
    CheckHasTrigger(check, *this);
}

Ref<PlayerView> EnemyAttack::currentTarget() const {
    return _currentTarget;
}

void EnemyAttack::Attack() {
    _isAttacking = true;
    if (_stopMovement) enemy()->movementModule()->StopMovement(this);
    onAttackPreLoad.Dispatch();

    if (_attackDelay > 0) {
        _delayTween = Tween::DelayedCall(this, _attackDelay, [this] {
            // The enemy can die during the delay, and a dead one must not begin its swing.
            if (!enemy()->isDead()) OnAttack();
        });
    } else {
        OnAttack();
    }
    // Once, because the module is shared by the whole enemy: a lasting subscription would answer
    // the blows of later attacks too.
    enemy()->attackModule()->attacked.Once(this, &EnemyAttack::OnAttackComplete);
    if (_lookAtTarget) _lookAtRoutine = StartRoutine(LookAtTarget());
}

void EnemyAttack::EndAttack() {
    _isAttacking = false;
    if (_stopMovement) enemy()->movementModule()->ContinueMovement(this);
    _lookAtRoutine.Stop();
    // If the attack ends before its blow, the subscription is still waiting and would fire on the
    // next attacked signal.
    enemy()->attackModule()->attacked.Off(this, &EnemyAttack::OnAttackComplete);
    OnEndAttack();
    onAttackEnded.Dispatch();
}

void EnemyAttack::OnTriggerEnter(Collider& other) {
    if (const Ref<PlayerView> player = PlayerView::Of(other)) _currentTarget = player;
}

void EnemyAttack::OnTriggerExit(Collider& other) {
    if (PlayerView::Of(other)) _currentTarget = nullptr;
}

void EnemyAttack::OnDisable() {
    EnemyModule::OnDisable();
    // A pooled enemy must not begin its next life with the target of the last one; the trigger has
    // to report the character again.
    _currentTarget = nullptr;
    _delayTween.Kill();
}

Routine EnemyAttack::LookAtTarget() {
    // The turning ends for good once the target is gone. A character who comes back during the
    // same attack is not followed until the next Attack starts the routine anew.
    while (_currentTarget) {
        Face(*enemy()->GetObject(), _currentTarget->GetObject()->Position());
        co_await NextFrame();
    }
}

void AnimationMeleeAttack::Describe(Fields& fields) {
    EnemyAttack::Describe(fields);
    fields.Required("animatorParameterApplier", _animatorParameterApplier);
    fields.Required("maxAttackRange", _maxAttackRange).Positive().AtMost(Tuning::FarthestReach);
    // Only compared with the facing times the way to the target, so any value is sound: one below minus the reach lets
    // a blow land all round.
    fields.Optional("minDot", _minDot).AnyValue();
    fields.Optional("soundPool", _soundPool);
}

void AnimationMeleeAttack::Check(const Checker& check) {
    EnemyAttack::Check(check);
    CheckAnimation(check, *_animatorParameterApplier);
}

void AnimationMeleeAttack::OnAttack() {
    _animatorParameterApplier->Apply();
}

void AnimationMeleeAttack::OnAttackComplete() {
    EnemyAttackModule& attackModule = *enemy()->attackModule();
    // Asked at the blow and not at the start, so a block that comes in mid-swing still takes away
    // both the sound and the damage.
    if (attackModule.blocker.isBlocked()) return;
    if (_soundPool) _soundPool->PlaySound();
    if (CanHit()) currentTarget()->getDamageModule()->Damage(attackModule.damage().Value());
}

bool AnimationMeleeAttack::CanHit() const {
    if (!CanAttack()) return false;
    const SceneObject& body = *enemy()->GetObject();
    const Vec3 offset = currentTarget()->GetObject()->Position() - body.Position();
    // The offset is not normalized, so the dot product is a distance along the facing, not the
    // cosine of an angle. With a range of 3 and a minDot of 1, a character 2 aside and 1 ahead is
    // hit (5 < 9, 1 >= 1), while one 2 aside and 0.5 ahead is missed.
    return SqrLength(offset) < _maxAttackRange * _maxAttackRange && Dot(body.Forward(), offset) >= _minDot;
}

}  // namespace GameCore
