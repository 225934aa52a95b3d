/*
 * Turns a touched pickup into a flying icon and credits the currency when that icon lands.
 * OnInteract records the amount as owed, starts the flight and sends the pickup back to its pool
 * straight away, so the object can be reused while its icon is still in the air. What is still
 * owed when the object is destroyed is paid then.
 */
#include "game/pickups/CurrencyPlayerInteractor.h"

#include "engine/physics/Collider.h"
#include "framework/haptics/HapticService.h"
#include "framework/wallet/CollectCurrencyPoints.h"
#include "game/Wiring.h"
#include "game/character/PlayerView.h"

namespace GameCore {

REGISTER_TYPE(ScPlayerInteractor);
REGISTER_TYPE(HcPlayerInteractor);

CurrencyFlyInAnimationSettings ProfileWithoutScatter(const CurrencyFlyInAnimation& flyIn) {
    // A local copy, so the changes below leave the fly-in's own profile as it is.
    CurrencyFlyInAnimationSettings profile = flyIn.GetAnimationProfile();
    profile.SpawnMoveDuration = 0;
    profile.SpawnDeltaRange = Vec2(0);
    return profile;
}

void CurrencyPlayerInteractor::Check(const Checker& check) {
    CheckFound(check, _collider);
}

void CurrencyPlayerInteractor::OnTriggerEnter(Collider& other) {
    if (other.GetObject()->Find<PlayerView>()) OnInteract();
}

// Stops only the touch trigger; a direct call to OnInteract still collects the pickup.
void CurrencyPlayerInteractor::SetInteractable(bool value) {
    _collider->SetEnabled(value);
}

void CurrencyPlayerInteractor::PlayIdleAnim() {
    constexpr Vec3 Bob{0, 0.5f, 0};
    constexpr float BobSeconds = 1.5f;
    constexpr Vec3 FullSpin{0, 360, 0};
    constexpr float SpinSeconds = 2;
    _moveTween = Tween::LocalMove(GetObject(), Bob, BobSeconds);
    // Relative to where the pickup lies: from a height of 1 it moves up to 1.5 and back, 3 seconds
    // for both ways.
    _moveTween.Ease(Ease::InOutSine).Relative().Loops(Endless, LoopType::Yoyo);
    // Turn::Full is needed because a turn of 360 degrees ends in the pose it began with, and the
    // shortest way there would be no turn at all.
    _rotateTween = Tween::LocalRotate(GetObject(), FullSpin, SpinSeconds, Turn::Full);
    _rotateTween.Ease(Ease::Linear).Relative().Loops(Endless);
}

void CurrencyPlayerInteractor::StopIdleAnim() {
    _moveTween.Kill();
    _rotateTween.Kill();
}

void CurrencyPlayerInteractor::OnInteract() {
    // Touch, magnet and leftover collection can all lead here, so a second call must not pay
    // again; OnEnable clears the flag for the next use.
    if (_isCollected) return;
    _isCollected = true;
    if (hapticService) hapticService->Selection();

    // The amount is taken along: this pickup may be out again with another before the icon has landed.
    const auto point = collectCurrencyPoints->GetPoint(GetObject()->Position());
    // Debts of several uses add up: with 25 in flight and a reuse worth 10, 35 is owed, and the
    // first landing leaves 10.
    _inFlight.Owe(_amount);
    const auto credit = [this, point, amount = _amount] {
        _inFlight.Land(*currencyModel(), amount);
        collectCurrencyPoints->ReturnPoint(point);
    };
    currencyFlyInAnimation()->Earn(1, point, {this, [] {}}, {this, credit},
                                   ProfileWithoutScatter(*currencyFlyInAnimation()));
    Disappear();
}

void CurrencyPlayerInteractor::Disappear() {
    // It may be in the middle of its hops.
    Tween::Kill(this);
    StopIdleAnim();
    ReturnToPool();
}

void CurrencyPlayerInteractor::OnDestroy() {
    _inFlight.PayRest(*currencyModel());
}

}  // namespace GameCore
