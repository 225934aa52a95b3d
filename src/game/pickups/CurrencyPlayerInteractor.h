#pragma once

#include "engine/tween/Tween.h"
#include "framework/pools/Pool.h"
#include "framework/wallet/CurrencyFlyInAnimation.h"
#include "framework/wallet/CurrencyInFlight.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/pickups/IMagnetable.h"

namespace Vormex {
class CollectCurrencyPoints;
class IHapticService;
}  // namespace Vormex

namespace GameCore {

/// The fly-in's own profile, except that its icons pop up on the spot instead of scattering.
CurrencyFlyInAnimationSettings ProfileWithoutScatter(const CurrencyFlyInAnimation& flyIn);

/// A coin or gem on the floor: when the character touches it, it flies to the HUD and is credited there.
class CurrencyPlayerInteractor : public Component, public IMagnetable {
public:
    void Check(const Checker& check) override;

    Ref<SceneObject> itemGO() const override { return GetObject(); }
    void OnMagnetingStarted() override { StopIdleAnim(); }
    void OnTriggerEnter(Collider& other) override;

    void SetAmount(int value) { _amount = value; }
    void SetInteractable(bool value);
    void PlayIdleAnim();
    void StopIdleAnim();
    void OnInteract();
    void Disappear();
    /// What its icon carries that has not landed yet; it is paid when the scene goes first.
    int amountInFlight() const { return _inFlight.owed(); }

protected:
    virtual Ref<CurrencyModel> currencyModel() const = 0;
    virtual Ref<CurrencyFlyInAnimation> currencyFlyInAnimation() const = 0;
    virtual void ReturnToPool() = 0;

    // Not when it is disabled: one that is collected out of a switched-off room hears of no second disabling.
    void OnEnable() override { _isCollected = false; }
    void OnDisable() override { StopIdleAnim(); }
    /// The scene may go while an icon is still in the air.
    void OnDestroy() override;

private:
    InjectedIfBound<IHapticService> hapticService{this};
    Injected<CollectCurrencyPoints> collectCurrencyPoints{this};
    OnSelf<Collider> _collider{this};
    bool _isCollected = false;
    Tween _moveTween;
    Tween _rotateTween;
    int _amount = 0;
    CurrencyInFlight _inFlight;
};

/// A coin.
class ScPlayerInteractor : public CurrencyPlayerInteractor, public IPoolItem<ScPlayerInteractor> {
protected:
    Ref<CurrencyModel> currencyModel() const override { return softCurrencyModel; }
    Ref<CurrencyFlyInAnimation> currencyFlyInAnimation() const override { return softCurrencyFlyInAnimation; }
    void ReturnToPool() override { pool->Return(this); }

private:
    Injected<SoftCurrencyModel> softCurrencyModel{this};
    Injected<SoftCurrencyFlyInAnimation> softCurrencyFlyInAnimation{this};
};

/// A gem.
class HcPlayerInteractor : public CurrencyPlayerInteractor, public IPoolItem<HcPlayerInteractor> {
protected:
    Ref<CurrencyModel> currencyModel() const override { return hardCurrencyModel; }
    Ref<CurrencyFlyInAnimation> currencyFlyInAnimation() const override { return hardCurrencyFlyInAnimation; }
    void ReturnToPool() override { pool->Return(this); }

private:
    Injected<HardCurrencyModel> hardCurrencyModel{this};
    Injected<HardCurrencyFlyInAnimation> hardCurrencyFlyInAnimation{this};
};

}  // namespace GameCore
