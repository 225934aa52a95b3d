/*
 * Runs a fire loop in which each turn plans one shot as a tween sequence, and the end of the
 * sequence starts the next turn. An enemy coming into range or the lifting of the last block also
 * starts a turn. When no enemy is visible the loop pauses, and a timer tries again while any are
 * in range. Bullets come from a pool and go back to it when their flight ends.
 */
#include "game/weapons/Weapon.h"

#include "framework/animation/AnimationApplier.h"
#include "framework/configs/Tuning.h"
#include "framework/sound/SoundPool.h"
#include "game/enemies/Enemy.h"

namespace GameCore {

REGISTER_TYPE(Weapon);

namespace {
constexpr float RetrySeconds = 0.25f;
constexpr float LongestDoubleShotGap = 0.1f;
}  // namespace

void Weapon::Describe(Fields& fields) {
    fields.Required("config", _config);
    fields.Optional("shootDelay", _shootDelay).Within(0, Tuning::LongestWait);
    fields.Required("bulletsPoolParent", _bulletsPoolParent);
    fields.Optional("handleAnimation", _handleAnimation);
    fields.Optional("rechargeSoundPool", _rechargeSoundPool);
    fields.Required("obstacleMask", _obstacleMask);
}

Ref<ReversibleAnimationApplier> Weapon::handleAnimation() const {
    return _handleAnimation;
}

Ref<SoundPool> Weapon::rechargeSoundPool() const {
    return _rechargeSoundPool;
}

Ref<AnimatorLinker> Weapon::animatorLinker() const {
    return _animatorLinker;
}

void Weapon::SetAnimatorLinker(Ref<AnimatorLinker> linker) {
    _animatorLinker = linker;
}

void Weapon::InitPool() {
    // The pool is made once, with the magazine size of that moment, so the start values from
    // OnBuilt have to be in place.
    if (_bulletsPool) return;
    _bulletsPool.emplace(_config->bulletTemplate, _bulletsAmount.Value(), _bulletsPoolParent).Initialize();
}

void Weapon::ResetBulletsAmount(bool sendSignal) {
    _currentBulletsCount = _bulletsAmount.Value();
    if (sendSignal) onChangedBulletsAmount.Dispatch();
}

void Weapon::OnEnemyEnter(Ref<Enemy> enemy) {
    if (enemy->isDead()) return;
    _enemyInQueue.Add(enemy);
    Shoot();
}

Ref<SceneObject> Weapon::GetShootTarget() {
    const Ref<Enemy> target = _enemyInQueue.Choose(GetObject()->Position(), Sight());
    return target ? target->shootPoint() : nullptr;
}

void Weapon::Shoot() {
    if (_shootingBlocker.isBlocked() || _shotSequence.IsRunning()) return;
    // An entering enemy can start a turn while a retry is waiting, and that retry is no longer
    // needed.
    _retryShootTween.Kill();
    ClearDeadEnemies();
    if (!_bulletsPool || !_enemyInQueue.AnyVisible(Sight())) {
        HoldFire();
        return;
    }

    preShot.Dispatch();
    const Ref<SceneObject> target = GetShootTarget();
    shootingStarted.Dispatch(target);
    // The bullet is taken off before planning, because PlanShot looks at the count to choose
    // between the interval and the recharge. A double shot still costs one.
    --_currentBulletsCount;
    PlanShot(target);
}

void Weapon::ShootBullet(Ref<SceneObject> target) {
    const Ref<BulletBase> bullet = _bulletsPool->Get();
    bullet->SetDamage(_damage.Value(), _critRate.Value(), _critDamage.Value());
    bullet->SetMaxTargetsAmount(_maxTargets.Value());
    // Subscribed before the launch, so the end of the flight cannot be missed, and only once,
    // because the same bullet comes back for later shots.
    bullet->endedLifetime.Once(this, [this, bullet] { _bulletsPool->Return(bullet); });
    bullet->ShootToTarget(target);
    onShotBullet.Dispatch(bullet);
}

void Weapon::UnblockShooting(Identity sender) {
    // Removing a sender when nothing was blocked must not set off a shot.
    const bool wasBlocked = _shootingBlocker.isBlocked();
    _shootingBlocker.Remove(sender);
    if (wasBlocked) Shoot();
}

void Weapon::StopShootingInternal() {
    StopLoop();
    // The weapon blocks itself as a sender of its own, so other senders that unblock do not start
    // it again.
    BlockShooting(this);
    shootingEnded.Dispatch();
}

void Weapon::OnBuilt() {
    _damage.SetStartValue(_config->damage);
    _critRate.SetStartValue(_config->critRate);
    _critDamage.SetStartValue(_config->critDamage);
    _rechargeTimeModifier.SetStartValue(_config->rechargeTime);
    _range.SetStartValue(_config->range);
    _bulletsAmount.SetStartValue(_config->bulletsAmount);
}

void Weapon::OnInject() {
    weaponsStorage->Add(this);
    InitPool();
    ResetBulletsAmount(true);
}

void Weapon::OnDisable() {
    InjectableMono::OnDisable();
    _enemyInQueue.Clear();
    StopLoop();
}

// Each failed retry comes through here, so shootingEnded goes out again every 0.25 seconds while
// the enemies stay hidden.
void Weapon::HoldFire() {
    shootingEnded.Dispatch();
    // Nothing reports an enemy that steps out of cover.
    if (!_enemyInQueue.IsEmpty()) _retryShootTween = Tween::DelayedCall(this, RetrySeconds, [this] { Shoot(); });
}

void Weapon::PlanShot(Ref<SceneObject> target) {
    // The target is fixed now. If it dies during the delay, the bullet still leaves in its
    // direction but does not home.
    _shotSequence = Tween::Sequence(this).AppendInterval(_shootDelay).AppendCallback([this, target] {
        Fire(target);
        onChangedBulletsAmount.Dispatch();
    });
    if (Random::Value() < _doubleShotChance.Value()) {
        // With a delay of 0.1 and an interval of 0.5, the second bullet follows 0.1 after the
        // first, and the next turn starts at 0.7 instead of 0.6.
        _shotSequence.AppendInterval(std::min(_config->shootingInterval, LongestDoubleShotGap));
        _shotSequence.AppendCallback([this, target] { Fire(target); });
    }
    _shotSequence.AppendCallback([this] {
        afterShot.Dispatch();
        if (IsMagazineEmpty()) onRecharge.Dispatch();
    });
    // After the last bullet the recharge time takes the place of the interval. The length is
    // settled here, so a later change of the recharge time does not affect this turn.
    _shotSequence.AppendInterval(IsMagazineEmpty() ? rechargeTime() : _config->shootingInterval).OnComplete([this] {
        // The refill comes before Shoot, which takes a bullet off without looking at the count.
        if (IsMagazineEmpty()) ResetBulletsAmount(true);
        Shoot();
    });
}

void Weapon::Fire(Ref<SceneObject> target) {
    ShootBullet(target);
    shot.Dispatch();
}

void Weapon::StopLoop() {
    // Killing the sequence also drops its completion callback, so no further turn follows from it.
    _shotSequence.Kill();
    _retryShootTween.Kill();
}

}  // namespace GameCore
