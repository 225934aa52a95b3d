#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/wallet/CurrencyDisplay.h"
#include "framework/widgets/CanvasAnimateItem.h"

namespace Vormex {

class CanvasRef;
class SoundPool;

/// How one burst of icons pops out and flies. Times are seconds, distances canvas units.
struct CurrencyFlyInAnimationSettings {
    static CurrencyFlyInAnimationSettings Default() { return {}; }
    CurrencyFlyInAnimationSettings Clone() const { return *this; }

    float MoveDuration = 0.75f;
    Ref<SoundPool> SpawnSound;
    Ref<SoundPool> FlySound;
    Ref<SoundPool> CollectSound;
    int MaxViewsCount = 10;
    /// The least and the greatest pop-out offset along each axis.
    Vec2 SpawnDeltaRange{10, 20};
    float SpawnMoveDuration = 0.3f;
    float SpawnDelay = 0.05f;
    float StartMoveDelay = 0.05f;
    float SpawnZoomDuration = 0.2f;
    bool IsIndependentTweensUpdate = false;
};

/// Flies icons between a place on the screen and a currency's counter. Each arrival calls `onUse` with its share of the
/// amount, and the last one `onComplete` too. A handler whose owner is gone is skipped, so let the model own the one
/// that pays: `Earn(5, from, {model, [=](int share) { model->Earn(share); }}, {this, &Chest::OnPaid})`.
class CurrencyFlyInAnimation : public Component {
public:
    using Profile = std::optional<CurrencyFlyInAnimationSettings>;

    void Describe(Fields& fields) override;

    virtual Ref<CurrencyPresenter> currencyPresenter() const = 0;
    virtual Ref<CanvasAnimateItemPool> viewPool() const = 0;
    Ref<CurrencyDisplay> currencyDisplay() const { return currencyPresenter()->mainDisplay(); }
    Ref<RectTransform> icon() const;
    CurrencyFlyInAnimationSettings GetAnimationProfile() const;

    /// From the target to the counter.
    void Earn(int amount, Ref<RectTransform> target, Handler<int> onUse, Handler<> onComplete,
              const Profile& animationSettings = {});
    /// From the counter to the target.
    void Use(int amount, Ref<RectTransform> target, Handler<int> onUse, Handler<> onComplete,
             const Profile& animationSettings = {});
    void Use(int amount, Ref<RectTransform> target, Ref<RectTransform> startPoint, Handler<int> onUse,
             Handler<> onComplete, const Profile& animationSettings = {});

    static float GetItemMoveSpawnDelta(const CurrencyFlyInAnimationSettings& settings);
    static Vec3 GetMoveSpawnDelta(const CurrencyFlyInAnimationSettings& settings);
    static Tween MoveUsedItem(Ref<SceneObject> view, Ref<RectTransform> target,
                              const CurrencyFlyInAnimationSettings& settings);

    bool isIndependentTweensUpdate = false;

private:
    // The icon count and the pop-out are the data's to give: until it does, the component flies no icon.
    CurrencyFlyInAnimationSettings _profile{
        .MaxViewsCount = 0, .SpawnDeltaRange{0, 0}, .SpawnMoveDuration = 0, .SpawnZoomDuration = 0};
    Injected<CanvasRef> canvasRef{this};
};

// The pools of flying icons: one class for each currency, so that each can be bound.
class SoftCurrencyViewPool : public CanvasAnimateItemPool {};
class HardCurrencyViewPool : public CanvasAnimateItemPool {};
class TicketCurrencyViewPool : public CanvasAnimateItemPool {};
class XpCurrencyViewPool : public CanvasAnimateItemPool {};

/// The fly-in of a presenter's currency, with icons from the given pool, to a counter of that currency.
template <class Presenter, class ViewPool, class Display>
class FlyInAnimationOf : public CurrencyFlyInAnimation {
public:
    Ref<CurrencyPresenter> currencyPresenter() const override { return _presenter; }
    Ref<CanvasAnimateItemPool> viewPool() const override { return _viewPool; }

private:
    Injected<Presenter> _presenter{this};
    Injected<ViewPool> _viewPool{this};
    // The counters register with the presenter, which hands over the one that the icons fly to.
    Sought<Display> _display{this};
};

class SoftCurrencyFlyInAnimation
    : public FlyInAnimationOf<SoftCurrencyPresenter, SoftCurrencyViewPool, SoftCurrencyDisplay> {};
class HardCurrencyFlyInAnimation
    : public FlyInAnimationOf<HardCurrencyPresenter, HardCurrencyViewPool, HardCurrencyDisplay> {};
class TicketCurrencyFlyInAnimation
    : public FlyInAnimationOf<TicketCurrencyPresenter, TicketCurrencyViewPool, TicketCurrencyDisplay> {};
class XpCurrencyFlyInAnimation : public FlyInAnimationOf<XpCurrencyPresenter, XpCurrencyViewPool, XpCurrencyDisplay> {};

}  // namespace Vormex
