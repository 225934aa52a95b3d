#pragma once

#include "engine/tween/Tween.h"
#include "game/enemies/EnemyListeners.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Vormex {
class AnimationApplier;
class CameraTargetRef;
class IHapticService;
class MaterialBlinker;
class ParticlePool;
class RandomSoundPool;
class ReversibleAnimationApplier;
class SoundItem;
}  // namespace Vormex

namespace GameCore {

class DamageTextAnimation;

/// Makes a hit on an enemy seen and heard, and slows the enemy for a moment.
class EnemyDamageFx : public EnemyDamageListener {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnDamaged(float damage) override;

private:
    void Punch();
    void PlaySound();
    void SlowDown();

    Ref<MaterialBlinker> _blinker;
    Ref<ParticlePool> _particle;
    Ref<AnimationApplier> _animation;
    float _stopTime = 0;
    Ref<RandomSoundPool> _soundPool;
    float _soundsMinInterval = 0;
    Injected<DamageTextAnimation> damageTextAnimation{this};
    Tween _punchTween;
    Tween _stopTween;
    bool _playSoundAvailable = true;
};

/// Plays an enemy's death, and undoes it for the enemy's next life.
class EnemyOnDiedFx : public EnemyDeathListener {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnDied() override;
    void OnRevived() override;

private:
    Vec3 _visibleLocalPos{0};
    Ref<ParticleSystem> _particle;
    std::vector<Ref<AnimationApplier>> _animations;
    std::vector<Ref<ReversibleAnimationApplier>> _reversibleAnimations;
    Ref<SoundItem> _soundItem;
    Injected<IHapticService> hapticService{this};
    Tween _moveTween;
};

/// Shakes the view when a heavy blow lands.
class EnemyAttackFx : public EnemyAttackListener {
public:
    void Describe(Fields& fields) override;

protected:
    void OnAttackStarted() override {}
    void OnAttackCompleted() override;
    void OnAttackEnded() override {}

private:
    bool _shakeCamera = false;
    float _shakeStrength = 1.5f;
    Injected<CameraTargetRef> cameraTargetRef{this};
};

}  // namespace GameCore
