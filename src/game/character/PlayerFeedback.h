#pragma once

#include "engine/tween/Tween.h"
#include "game/character/PlayerModule.h"

namespace Vormex {
class AnimationApplier;
class CameraTargetRef;
class IHapticService;
class MaterialBlinker;
class ReversibleAnimationApplier;
class SoundPool;
}  // namespace Vormex

namespace GameCore {

class DamageTextAnimation;
class ScreenColorView;

/// Hears what the character's health and shield lose; a hit that both take is heard twice.
class PlayerDamageListener : public PlayerFx {
protected:
    virtual void OnDamaged(float damage) = 0;
    Listeners GetListeners() override;
};

/// Makes a hit on the character felt.
class PlayerDamageFx : public PlayerDamageListener {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnDamaged(float damage) override;

private:
    Ref<MaterialBlinker> _blinker;
    Ref<AnimationApplier> _animationApplier;
    Ref<SoundPool> _soundPool;
    Injected<CameraTargetRef> cameraTargetRef{this};
    Injected<ScreenColorView> screenColorView{this};
    Injected<DamageTextAnimation> damageTextAnimation{this};
    Injected<IHapticService> hapticService{this};
    Tween _punchTween;
};

/// Hears the character die and come back.
class PlayerDeathListener : public PlayerModule {
protected:
    virtual void OnDied() = 0;
    virtual void OnRevived() = 0;
    Listeners GetListeners() override;
};

/// Lays the dead character down and takes the stick away.
class PlayerDeathFx : public PlayerDeathListener {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

protected:
    void OnDied() override;
    void OnRevived() override;

private:
    Ref<ReversibleAnimationApplier> _animationApplier;
};

/// Says why a strike did not hurt.
class PlayerSparedFx : public PlayerFx {
protected:
    void Say(const std::string& text);

private:
    Injected<DamageTextAnimation> damageTextAnimation{this};
};

/// Announces a dodge.
class PlayerDodgeFx : public PlayerSparedFx {
protected:
    Listeners GetListeners() override;
};

/// Announces a hit that a charge cancelled.
class PlayerNoDamageFx : public PlayerSparedFx {
protected:
    Listeners GetListeners() override;
};

/// Lets the recharge animation play the current weapon's sound at the right moment.
class PlayerWeaponRechargeFx : public PlayerFx {
public:
    void Describe(Fields& fields) override;
    void PlayRechargeSound();
};

}  // namespace GameCore
