/*
 * Plays a treasure chest's opening as one chain of timed steps. The interact zone wakes when the
 * room starts, and the character's first entry takes the controls away, places the character and
 * sets off the animations. From there the chest's animation drives the code through the two
 * operations named in Describe, the second of which spills the gems. After a last delay End gives
 * the controls back and dispatches onChestOpened, on which the treasure room ends.
 */
#include "game/pickups/TreasureChestView.h"

#include "engine/physics/Collider.h"
#include "framework/animation/AnimationApplier.h"
#include "framework/configs/Tuning.h"
#include "framework/haptics/HapticService.h"
#include "framework/sound/SoundItem.h"
#include "game/Wiring.h"
#include "game/character/PlayerView.h"
#include "game/character/WalkerMovement.h"
#include "game/pickups/CurrencySpawnManager.h"
#include "game/pickups/TreasureRoom.h"
#include "game/rooms/StartBattleZoneView.h"

namespace GameCore {

REGISTER_TYPE(TreasureChestView);

void TreasureChestView::Describe(Fields& fields) {
    constexpr int MostGems = 1000;
    fields.Optional("maxModelsAmount", _maxModelsAmount).Within(0, MostGems);
    fields.Required("interactZone", _interactZone);
    fields.Required("chestAnim", _chestAnim);
    fields.Required("playerAnim", _playerAnim);
    fields.Required("delayAfterPlayerAnim", _delayAfterPlayerAnim).Within(0, Tuning::LongestWait);
    fields.Required("playerPoint", _playerPoint);
    fields.Required("spawnPoint", _spawnPoint);
    fields.Required("jumpRange", _jumpRange).Within(0, Tuning::FarthestReach);
    fields.Required("delayStartOpen", _delayStartOpen).Within(0, Tuning::LongestWait);
    fields.Required("delayEnd", _delayEnd).Within(0, Tuning::LongestWait);
    fields.Required("openedVfx", _openedVfx);
    fields.Required("glowVfx", _glowVfx);
    fields.Required("cam", _cam);
    fields.Required("openSoundItem", _openSoundItem);
    fields.Required("openLidSoundItem", _openLidSoundItem);
    fields.Required("openedSoundItem", _openedSoundItem);
    fields.Operation("OnLidStartOpen", [this] { OnLidStartOpen(); });
    fields.Operation("OnChestOpened", [this] { OnChestOpened(); });
}

void TreasureChestView::Check(const Checker& check) {
    CheckFound(check, _room);
}

Listeners TreasureChestView::GetListeners() {
    return {_room->onRoomStarted.Once(this, [this] { _interactZone->SetActive(true); })};
}

void TreasureChestView::OnTriggerEnter(Collider& other) {
    if (!_used && other.GetObject()->Find<PlayerView>()) OpenChest();
}

void TreasureChestView::OpenChest() {
    // Set before anything else, so that another trigger entry during the sequence can't start it
    // again.
    _used = true;
    _interactZone->SetActive(false);
    _cam->SetActive(true);
    // Handling stays off until End calls EnableHandle with the same owner, so the chest's
    // animation has to raise OnChestOpened for the character to walk again.
    playerView->movement()->DisableHandle(this);
    Tween::Sequence(this)
        .Append(PlaceCharacter(*playerView, *_playerPoint))
        .AppendInterval(_delayStartOpen)
        .AppendCallback([this] { _playerAnim->Apply(playerView->animatorLinker()); })
        .AppendInterval(_delayAfterPlayerAnim)
        .AppendCallback([this] { Unlatch(); });
}

void TreasureChestView::Unlatch() {
    hapticService->Selection();
    _openSoundItem->Play();
    _chestAnim->Apply();
}

void TreasureChestView::OnLidStartOpen() {
    _openLidSoundItem->Play();
}

void TreasureChestView::OnChestOpened() {
    hapticService->MediumImpact();
    _glowVfx->SetActive(false);
    _openedVfx->SetActive(true);
    _openedSoundItem->Play();
    SpillGems(_room->treasureRoomConfig()->hcAmount);
    Tween::DelayedCall(this, _delayEnd, [this] { End(); });
}

// Splits the amount evenly over at most _maxModelsAmount gems and earns the remainder directly.
// With 100 and a limit of 35, 35 gems carry 2 each and 30 is earned at once; with 10, ten gems
// carry 1 each and nothing remains.
void TreasureChestView::SpillGems(int amount) {
    constexpr float JumpPower = 2;
    if (amount <= 0) return;
    const int gems = std::min(_maxModelsAmount, amount);
    // Describe allows a limit of 0; then no gem spawns and the whole amount is earned below.
    const int share = gems > 0 ? amount / gems : 0;
    for (int i = 0; i < gems; ++i) {
        hcSpawnManager->SpawnAtPoint(_spawnPoint->Position(), _jumpRange, JumpPower, /*autoMagnet=*/true)
            ->SetAmount(share);
    }
    hardCurrencyModel->Earn(amount - gems * share, true);
}

void TreasureChestView::End() {
    _cam->SetActive(false);
    playerView->movement()->EnableHandle(this);
    onChestOpened.Dispatch();
}

}  // namespace GameCore
