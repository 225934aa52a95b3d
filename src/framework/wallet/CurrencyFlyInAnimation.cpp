/*
 * Sends currency icons flying between a counter and another place on the screen. Earn and both
 * forms of Use end in the longest Use, which settles the settings and hands a FlyInBurst the steps
 * for one icon: take it from the pool, scatter it, fly it to the target. The burst gets the
 * caller's handlers as well.
 */
#include "framework/wallet/CurrencyFlyInAnimation.h"

#include "framework/sound/SoundPool.h"
#include "framework/wallet/CurrencyDisplay.h"
#include "framework/wallet/FlyInBurst.h"

namespace Vormex {
namespace {

// One whole turn about z, so an icon ends in the orientation it began with.
constexpr Vec3 FullSpin{0, 0, 360};

}  // namespace

REGISTER_TYPE(SoftCurrencyViewPool);
REGISTER_TYPE(HardCurrencyViewPool);
REGISTER_TYPE(TicketCurrencyViewPool);
REGISTER_TYPE(XpCurrencyViewPool);
REGISTER_TYPE(SoftCurrencyFlyInAnimation);
REGISTER_TYPE(HardCurrencyFlyInAnimation);
REGISTER_TYPE(TicketCurrencyFlyInAnimation);
REGISTER_TYPE(XpCurrencyFlyInAnimation);

void CurrencyFlyInAnimation::Describe(Fields& fields) {
    fields.Optional("moveDuration", _profile.MoveDuration).AtLeast(0);
    fields.Optional("spawnSound", _profile.SpawnSound);
    fields.Optional("flySound", _profile.FlySound);
    fields.Optional("collectSound", _profile.CollectSound);
    fields.Optional("maxViewsCount", _profile.MaxViewsCount).AtLeast(0);
    // Needs no order of its two ends, because GetItemMoveSpawnDelta sorts them.
    fields.Optional("spawnDeltaRange", _profile.SpawnDeltaRange);
    fields.Optional("spawnMoveDuration", _profile.SpawnMoveDuration).AtLeast(0);
    fields.Optional("spawnDelay", _profile.SpawnDelay).AtLeast(0);
    fields.Optional("startMoveDelay", _profile.StartMoveDelay).AtLeast(0);
    fields.Optional("spawnZoomDuration", _profile.SpawnZoomDuration).AtLeast(0);
    // Stored beside the profile, not in it; GetAnimationProfile joins the two.
    fields.Optional("isIndependentTweensUpdate", isIndependentTweensUpdate);
}

Ref<RectTransform> CurrencyFlyInAnimation::icon() const {
    return currencyDisplay()->icon();
}

CurrencyFlyInAnimationSettings CurrencyFlyInAnimation::GetAnimationProfile() const {
    // Works on a copy, so the flag is taken as it stands at each call and _profile stays as
    // configured.
    CurrencyFlyInAnimationSettings profile = _profile;
    profile.IsIndependentTweensUpdate = isIndependentTweensUpdate;
    return profile;
}

void CurrencyFlyInAnimation::Earn(int amount, Ref<RectTransform> target, Handler<int> onUse, Handler<> onComplete,
                                  const Profile& animationSettings) {
    // The counter's icon is the target here and the caller's target is the starting point, so
    // icons fly towards the counter.
    Use(amount, icon(), target, std::move(onUse), std::move(onComplete), animationSettings);
}

void CurrencyFlyInAnimation::Use(int amount, Ref<RectTransform> target, Handler<int> onUse, Handler<> onComplete,
                                 const Profile& animationSettings) {
    // The reverse of Earn: icons start at the counter and fly to the caller's target.
    Use(amount, target, icon(), std::move(onUse), std::move(onComplete), animationSettings);
}

void CurrencyFlyInAnimation::Use(int amount, Ref<RectTransform> target, Ref<RectTransform> startPoint,
                                 Handler<int> onUse, Handler<> onComplete, const Profile& animationSettings) {
    // Settings from the caller replace the component's profile as a whole, including the flag for
    // independent tweens; nothing is merged.
    const CurrencyFlyInAnimationSettings settings = animationSettings.value_or(GetAnimationProfile());
    // Holds the pool itself, so an icon finds its way back without asking this component. Each
    // icon carries the call that returns it.
    const auto takeIcon = [pool = viewPool()] {
        const Ref<CanvasAnimateItem> item = pool->Get(false);
        return FlyInBurst::Icon{item->GetObject(), [=] { pool->Return(item); }};
    };
    // Holds its own copy of the settings, because the local one ends with this call.
    const auto scatter = [settings](Ref<SceneObject> view) {
        return Tween::LocalMove(view, GetMoveSpawnDelta(settings), settings.SpawnMoveDuration).Ease(Ease::OutBack);
    };
    FlyInBurst{.amount = amount,
               .maxIcons = settings.MaxViewsCount,
               .startPoint = startPoint,
               .spawnDelay = settings.SpawnDelay,
               .zoomDuration = settings.SpawnZoomDuration,
               .startMoveDelay = settings.StartMoveDelay,
               .unscaled = settings.IsIndependentTweensUpdate,
               .spawnSound = settings.SpawnSound,
               .collectSound = settings.CollectSound,
               .takeIcon = takeIcon,
               .scatter = scatter,
               .fly = [=](Ref<SceneObject> view) { return MoveUsedItem(view, target, settings); },
               .onUse = std::move(onUse),
               .onComplete = std::move(onComplete)}
        .Start();
}

float CurrencyFlyInAnimation::GetItemMoveSpawnDelta(const CurrencyFlyInAnimationSettings& settings) {
    // The sign is drawn apart from the size, so a range of 30 to 50 gives offsets from -50 to -30
    // or from 30 to 50, and none near zero.
    const bool negative = Random::Range(0, 2) == 1;
    // Lets a range written as 50, 30 work like 30, 50.
    const auto [least, most] = std::minmax(settings.SpawnDeltaRange.x, settings.SpawnDeltaRange.y);
    const float delta = Random::Range(least, most);
    return negative ? -delta : delta;
}

Vec3 CurrencyFlyInAnimation::GetMoveSpawnDelta(const CurrencyFlyInAnimationSettings& settings) {
    // Each axis draws its own sign and size, so icons scatter into all four quadrants.
    return {GetItemMoveSpawnDelta(settings), GetItemMoveSpawnDelta(settings), 0};
}

Tween CurrencyFlyInAnimation::MoveUsedItem(Ref<SceneObject> view, Ref<RectTransform> target,
                                           const CurrencyFlyInAnimationSettings& settings) {
    const Tween flight = Tween::Sequence(view);
    FlyInBurst::AppendSound(flight, settings.FlySound);
    // The target's position is read when the flight is built; a target that moves later is not
    // followed. InBack draws the icon back a little before it speeds off, and Join lets the spin
    // run alongside the move for the same duration.
    return flight.Append(Tween::Move(view, target->GetObject()->Position(), settings.MoveDuration).Ease(Ease::InBack))
        .Join(Tween::LocalRotate(view, FullSpin, settings.MoveDuration, Turn::Full));
}

}  // namespace Vormex
