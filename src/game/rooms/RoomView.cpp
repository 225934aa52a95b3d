/*
 * Carries a room through its life. SetRoomConfig comes first, then SpawnPreset binds it to a slot;
 * locking, unlocking, starting and ending each set their flag, call the subclass hook and dispatch
 * a signal, in that order. The room counts as left when the slot's exit door closes. It also pops
 * its decorations in one after another.
 */
#include "game/rooms/RoomView.h"

#include "engine/animation/ParticleSystem.h"
#include "framework/haptics/HapticService.h"
#include "framework/pools/ParticlePool.h"
#include "framework/sound/SoundPool.h"
#include "game/level/LevelStartManager.h"
#include "game/rewards/RoomCompletionRewardsManager.h"
#include "game/rooms/EndRoomView.h"
#include "game/rooms/ExitDoorView.h"
#include "game/rooms/Pop.h"
#include "game/rooms/RoomSpawnPresetView.h"

namespace GameCore {

REGISTER_TYPE(RoomScalableItemView);
REGISTER_TYPE(RoomView);

void RoomScalableItemView::Show(Ref<ParticleItem> effect) {
    // The scale is read before PopIn sets it to zero, so an item of scale 2 grows back to 2.
    PopIn(GetObject(), GetObject()->LocalScale());
    if (!effect) return;
    effect->GetObject()->SetPosition(GetObject()->Position());
    effect->system()->Play();
    effect->Play();
}

void RoomView::Describe(Fields& fields) {
    fields.Optional("unlockedFromStart", _unlockedFromStart);
    fields.Optional("roomItemsAppearInterval", _roomItemsAppearInterval).AtLeast(0);
    fields.Required("roomTypeSender", _roomTypeSender);
    fields.Optional("delayOpenDoor", _delayOpenDoor).AtLeast(0);
    fields.Optional("readyToLeaveOnEndRoom", _readyToLeaveOnEndRoom);
}

void RoomView::Check(const Checker& check) {
    // Either the end of the room makes it ready to leave, or an active rewards manager has to be
    // there.
    check.That(_readyToLeaveOnEndRoom || GetObject()->FindInChildren<RoomCompletionRewardsManager>(Inactive::Skipped),
               "this room waits for its completion rewards before it opens, but has no RoomCompletionRewardsManager");
}

void RoomView::CheckConfig(const RoomConfig&, const Checker& check) const {
    check.That(static_cast<bool>(GetObject()->FindInChildren<EndRoomView>(Inactive::Skipped)),
               "nothing ends this room: its template needs an EndRoomView");
}

const std::vector<Ref<RoomScalableItemView>>& RoomView::roomItems() {
    // Kept after the first search, which skips inactive objects: a new search after
    // HideRoomItemsInternal would miss the very items that PopItemsIn has to show.
    if (!_roomItems) _roomItems = GetObject()->FindAllInChildren<RoomScalableItemView>(Inactive::Skipped);
    return *_roomItems;
}

void RoomView::SetRoomConfig(Ref<RoomConfig> config) {
    _roomConfig = config;
    _roomTypeSender->SetRoomType(config->type);
}

void RoomView::SpawnPreset(Ref<RoomSpawnPresetView> preset) {
    _spawnPresetView = preset;
    // Reads the type from the room's config, so SetRoomConfig must have run.
    preset->SetRoomView(this);
    // Once, because the door belongs to the slot and can close again behind a later room.
    preset->exitDoorView()->onClosed.Once(this, &RoomView::OnRoomLeaved);

    const bool locked = !_isUnlocked && !_unlockedFromStart;
    // Before the level starts the cover is set at once; during play it is animated.
    preset->SetRoomLocked(locked, levelStartManager->levelStarted());
    if (locked) onRoomUnlocked.Once(preset, [preset] { preset->SetRoomLocked(false, true); });
}

void RoomView::UnlockRoom() {
    _isUnlocked = true;
    OnUnlockRoom();
    onRoomUnlocked.Dispatch();
}

void RoomView::LockRoom() {
    _isUnlocked = false;
    OnLockRoom();
    onRoomLocked.Dispatch();
}

void RoomView::StartRoom() {
    _isStarted = true;
    OnStartRoom();
    onRoomStarted.Dispatch();
}

void RoomView::EndRoom() {
    _isEnded = true;
    OnEndRoom();
    onRoomEnded.Dispatch();
    // Otherwise the signal waits until OnRoomReadyToLeave is called.
    if (_readyToLeaveOnEndRoom) onRoomReadyToLeave.Dispatch();
}

// EndRoom has no guard of its own and would dispatch its signals a second time.
void RoomView::EndRoomUnlessEnded() {
    if (!_isEnded) EndRoom();
}

void RoomView::OnRoomReadyToLeave() {
    onRoomReadyToLeave.Dispatch();
}

void RoomView::OnRoomLeaved() {
    onRoomLeaved.Dispatch();
}

void RoomView::ShowRoomItems(Ref<ParticlePool> particlePool, Ref<SoundPool> soundPool) {
    StartRoutine(PopItemsIn(particlePool, soundPool));
}

// The pools are taken by value, so the coroutine keeps its own references across the waits. At an
// interval of 0.1, the fifth item appears about 0.4 seconds after the first.
Routine RoomView::PopItemsIn(Ref<ParticlePool> particlePool, Ref<SoundPool> soundPool) {
    for (const Ref<RoomScalableItemView>& item : roomItems()) {
        item->GetObject()->SetActive(true);
        // Without a pool the effect is empty, which Show accepts.
        item->Show(particlePool ? particlePool->pool().Get() : Ref<ParticleItem>());
        if (soundPool) soundPool->PlaySound();
        if (hapticService) hapticService->Selection();
        co_await WaitSeconds(_roomItemsAppearInterval);
    }
}

void RoomView::HideRoomItemsInternal() {
    for (const Ref<RoomScalableItemView>& item : roomItems()) item->GetObject()->SetActive(false);
}

}  // namespace GameCore
