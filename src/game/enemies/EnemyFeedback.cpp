/*
 * Shows and sounds what happens to an enemy, through three listeners of its health and attack
 * signals. A hit blinks, punches and slows the body; a death plays its effects and moves the
 * visible part, and the revival puts that back, since the same body is used again from the pool. A
 * landed blow can shake the camera. Effects that may be interrupted keep their tween, so that a
 * newer event can kill it.
 */
#include "game/enemies/EnemyFeedback.h"

#include "framework/animation/AnimationApplier.h"
#include "framework/effects/MaterialBlinker.h"
#include "framework/haptics/HapticService.h"
#include "framework/pools/ParticlePool.h"
#include "framework/scenery/CameraTargetRef.h"
#include "framework/sound/RandomSoundPool.h"
#include "framework/sound/SoundItem.h"
#include "game/Wiring.h"
#include "game/banners/DamageTextAnimation.h"
#include "game/character/HitPunch.h"
#include "game/enemies/AIMovementModule.h"

namespace GameCore {

REGISTER_TYPE(EnemyDamageFx);
REGISTER_TYPE(EnemyOnDiedFx);
REGISTER_TYPE(EnemyAttackFx);

namespace {
constexpr float PunchScale = 1.1f;
constexpr float HitSpeedFactor = 0.5f;
constexpr float FallSeconds = 0.35f;
constexpr float ShakeSeconds = 0.1f;
}  // namespace

void EnemyDamageFx::Describe(Fields& fields) {
    fields.Required("blinker", _blinker);
    fields.Optional("particle", _particle);
    fields.Required("animation", _animation);
    fields.Optional("stopTime", _stopTime).AtLeast(0);
    fields.Optional("soundPool", _soundPool);
    fields.Optional("soundsMinInterval", _soundsMinInterval).AtLeast(0);
}

void EnemyDamageFx::Check(const Checker& check) {
    EnemyDamageListener::Check(check);
    CheckAnimation(check, *_animation);
}

void EnemyDamageFx::OnDamaged(float damage) {
    _blinker->Blink(1);
    _animation->Apply();
    // The loss is passed as a negative number, so 12 damage becomes -12, and the text starts one
    // unit above the shoot point.
    damageTextAnimation->Damage(-ToInt(damage), enemy()->shootPoint()->Position() + Axis::Up);
    Punch();
    PlaySound();
    SlowDown();
}

void EnemyDamageFx::Punch() {
    _punchTween.Kill();
    _punchTween = HitPunch(enemy()->visible(), PunchScale, [particle = _particle] {
        if (particle) particle->Play(particle->GetObject()->Position());
    });
}

void EnemyDamageFx::PlaySound() {
    // Limits how often hits are heard. With an interval of 0.2, hits at 0, 0.1 and 0.25 seconds
    // sound at 0 and 0.25; the middle one is dropped, not postponed.
    if (!_soundPool || !_playSoundAvailable) return;
    _playSoundAvailable = false;
    _soundPool->PlaySound();
    Tween::DelayedCall(this, _soundsMinInterval, [this] { _playSoundAvailable = true; });
}

void EnemyDamageFx::SlowDown() {
    // The old timer would otherwise end the slowdown of the new hit too early. With a stopTime of
    // 0.3, hits at 0 and 0.2 seconds lead to one recovery, at 0.5.
    _stopTween.Kill();
    enemy()->movementModule()->speed().AddModifier(this, FloatModifier(HitSpeedFactor, NumericAction::Multiply));
    const auto recover = [this] { enemy()->movementModule()->speed().RemoveModifier(this); };
    // Unscaled, so the slowdown lasts the same real time when the game's time is slowed or
    // stopped.
    _stopTween = Tween::DelayedCall(this, _stopTime, recover).Unscaled();
}

void EnemyOnDiedFx::Describe(Fields& fields) {
    fields.Optional("visibleLocalPos", _visibleLocalPos);
    fields.Optional("particle", _particle);
    fields.Optional("animations", _animations);
    fields.Optional("reversibleAnimations", _reversibleAnimations);
    fields.Optional("soundItem", _soundItem);
}

void EnemyOnDiedFx::Check(const Checker& check) {
    EnemyDeathListener::Check(check);
    for (const auto& animation : _animations) CheckAnimation(check, *animation);
    for (const auto& animation : _reversibleAnimations) CheckAnimation(check, *animation);
    // OnRevived switches the particle's object off, which would take this listener along if it
    // were inside.
    check.That(!_particle || !GetObject()->IsInside(*_particle->GetObject()),
               "its particle needs an object that can be switched off");
}

void EnemyOnDiedFx::OnDied() {
    for (const auto& animation : _reversibleAnimations) animation->Apply();
    for (const auto& animation : _animations) animation->Apply();
    if (_soundItem) _soundItem->Play();
    if (_particle) {
        // The object has to be active before Play, as the last revival switched it off.
        _particle->GetObject()->SetActive(true);
        _particle->Play();
    }
    hapticService->LightImpact();
    _moveTween = Tween::LocalMove(enemy()->visible(), _visibleLocalPos, FallSeconds);
}

void EnemyOnDiedFx::OnRevived() {
    // Only the reversible animations are undone here; those in _animations have no Revert call, so
    // a lasting change belongs in the reversible list.
    for (const auto& animation : _reversibleAnimations) animation->Revert();
    if (_particle) _particle->GetObject()->SetActive(false);
    // Killed before the reset, or a fall still under way would carry the body off from zero again.
    _moveTween.Kill();
    enemy()->visible()->SetLocalPosition(Vec3(0));
}

void EnemyAttackFx::Describe(Fields& fields) {
    fields.Optional("shakeCamera", _shakeCamera);
    fields.Optional("shakeStrength", _shakeStrength).AtLeast(0);
}

void EnemyAttackFx::OnAttackCompleted() {
    // Follows the attacked signal alone, so the view shakes whether or not the blow reaches the
    // character.
    if (_shakeCamera) cameraTargetRef->Shake(_shakeStrength, ShakeSeconds);
}

}  // namespace GameCore
