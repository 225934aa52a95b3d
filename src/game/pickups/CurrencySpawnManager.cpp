/*
 * Throws pickups from a point into the current room with two hops, and collects the ones left
 * behind. Each thrown pickup becomes a child of the room and is remembered in a list. When a room
 * is left or the level ends, CollectLeftovers goes through that list and uses the pickup's own and
 * inherited active states to tell what is still lying about.
 */
#include "game/pickups/CurrencySpawnManager.h"

#include "game/character/MagnetModule.h"
#include "game/character/PlayerView.h"
#include "game/level/LevelManager.h"
#include "game/rooms/RoomsManager.h"

namespace GameCore {
namespace {

constexpr float FirstHopSeconds = 0.35f;
constexpr float SecondHopSeconds = 0.25f;
constexpr float SecondHopLength = 0.2f;
constexpr float SecondHopHeightShare = 0.35f;

}  // namespace

REGISTER_TYPE(ScSpawnManager);
REGISTER_TYPE(HcSpawnManager);

Listeners PickupThrower::GetListeners() {
    return {roomsManager->onRoomLeaved.On(this, &PickupThrower::CollectLeftovers),
            levelManager->onLevelEnded.On(this, &PickupThrower::CollectLeftovers)};
}

void PickupThrower::Throw(Ref<CurrencyPlayerInteractor> item, Vec3 pos, float jumpRange, float jumpPower,
                          bool autoMagnet) {
    // Pooled pickups come round again, so each is listed once however often it is thrown.
    if (std::ranges::find(_thrown, item) == _thrown.end()) _thrown.push_back(item);
    SceneObject& object = *item->GetObject();
    // CollectLeftovers depends on this parent: switching the room off makes the pickup inactive in
    // the hierarchy while its own flag stays on. The position is set afterwards, so the change of
    // parent cannot shift it.
    object.SetParent(roomsManager->currentRoom()->GetObject());
    object.SetPosition(pos);
    object.SetRotation(Euler({0, Random::Range(0, 360), 0}));
    // Both axes are drawn separately, so landings fill a square: with a range of 2, a corner lies
    // about 2.8 away.
    const float forward = Random::Range(-jumpRange, jumpRange);
    const float right = Random::Range(-jumpRange, jumpRange);
    JumpEffectProduct(item, pos, {right, 0, forward}, jumpPower, autoMagnet);
    // What falls after the level's end, when nobody can pick it up, pays by itself once its thrower has set its amount.
    if (levelManager->isCompleted()) Tween::DelayedCall(this, 0, [item] { item->OnInteract(); }).Unscaled();
}

void PickupThrower::JumpEffectProduct(Ref<CurrencyPlayerInteractor> item, Vec3 pos, Vec3 direction, float jumpPower,
                                      bool autoMagnet) {
    // From the origin with direction (3, 0, 4), the first hop lands at (3, 0, 4) and the second
    // 0.2 further on, at (3.12, 0, 4.16).
    const Vec3 firstLanding = pos + direction;
    const Vec3 secondLanding = firstLanding + Normalized(direction) * SecondHopLength;
    // Stays off until OnLanded, so a character standing at the spawn point does not collect the
    // pickup in mid-hop.
    item->SetInteractable(false);
    Tween::Sequence(item)
        .Append(Tween::Jump(item->GetObject(), firstLanding, jumpPower, 1, FirstHopSeconds).Ease(Ease::Linear))
        .Append(Tween::Jump(item->GetObject(), secondLanding, jumpPower * SecondHopHeightShare, 1, SecondHopSeconds))
        .AppendCallback([this, item, autoMagnet] { OnLanded(item, autoMagnet); })
        .Id(item)
        .Link(this);
}

void PickupThrower::OnLanded(Ref<CurrencyPlayerInteractor> item, bool autoMagnet) {
    // The idle bob is relative, so it may start only once the hops have brought the pickup to its
    // final place.
    item->PlayIdleAnim();
    item->SetInteractable(true);
    if (autoMagnet) playerView->magnetModule()->OnItemEntered(item);
}

void PickupThrower::CollectLeftovers() {
    for (const Ref<CurrencyPlayerInteractor>& item : _thrown) {
        if (!item || !item->GetObject()->IsActiveSelf()) continue;
        // The pickup's own flag is known to be on here, so being inactive in the hierarchy means
        // that a parent is switched off.
        const bool inLeftRoom = !item->GetObject()->IsActiveInHierarchy();
        if (inLeftRoom || levelManager->isCompleted()) item->OnInteract();
    }
}

}  // namespace GameCore
