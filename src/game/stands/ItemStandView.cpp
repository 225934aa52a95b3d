/*
 * Runs the character's visit to a stand: entering fills and shows the popup and listens for its
 * selection, and leaving undoes both. A subclass gives the item in Take and then calls
 * FinishTaking, which closes the visit and announces the item as taken. A stand that was taken or
 * hidden ignores further entries.
 */
#include "game/stands/ItemStandView.h"

#include "framework/animation/AnimationApplier.h"
#include "framework/pools/ParticlePool.h"
#include "framework/sound/SoundItem.h"
#include "game/Wiring.h"
#include "game/character/PlayerView.h"
#include "game/rooms/Pop.h"
#include "game/rooms/RoomView.h"
#include "game/stands/SelectItemPopUp.h"

namespace GameCore {

void ItemStandView::Describe(Fields& fields) {
    fields.Required("interactZone", _interactZone);
    fields.Optional("onEnterAnimation", _onEnterAnimation);
    fields.Optional("playerEffectParticle", _playerEffectParticle);
    fields.Optional("playerEffectPool", _playerEffectPool);
    fields.Optional("effectSound", _effectSound);
}

void ItemStandView::Check(const Checker& check) {
    PlayerTriggerView::Check(check);
    CheckFound(check, _room);
    check.That(!_playerEffectParticle || _playerEffectPool, "\"playerEffectParticle\" needs a \"playerEffectPool\"");
}

Listeners ItemStandView::GetListeners() {
    return {_room->onRoomEnded.Once(this, &ItemStandView::OnRoomEnded)};
}

void ItemStandView::SetTerms(int price, bool disappearOnRoomEnd) {
    _price = price;
    _disappearOnRoomEnd = disappearOnRoomEnd;
}

void ItemStandView::OnPlayerEnter() {
    if (!isOnOffer() || _isPlayerEntered) return;
    _isPlayerEntered = true;
    if (_onEnterAnimation) _onEnterAnimation->Apply();
    FillPopUp();
    // Has to follow FillPopUp, because the popups' SetData puts the price back to 0. A free stand
    // simply keeps that 0.
    if (_price > 0) popUp()->SetPrice(_price);
    popUp()->Show();
    popUp()->onSelect.Once(this, &ItemStandView::Take);
}

void ItemStandView::OnPlayerExit() {
    if (!_isPlayerEntered) return;
    _isPlayerEntered = false;
    popUp()->onSelect.Off(this, &ItemStandView::Take);
    popUp()->Hide();
}

void ItemStandView::PlayTakenEffects() {
    if (_playerEffectParticle) _playerEffectPool->Play(playerView->GetObject()->Position());
    if (_effectSound) _effectSound->Play();
}

void ItemStandView::FinishTaking() {
    // The character is still standing here, so the exit is run by hand to close the popup and stop
    // listening to it.
    OnPlayerExit();
    _interactZone->SetActive(false);
    // Set before the dispatch: a listener may end the room, and OnRoomEnded must then find the
    // stand taken and leave it in place.
    _isSelected = true;
    onSelect.Dispatch();
}

void ItemStandView::OnRoomEnded() {
    if (_disappearOnRoomEnd && !_isSelected) Hide();
}

void ItemStandView::Hide() {
    // Lets only the first call through, so the stand doesn't pop away twice.
    if (std::exchange(_isHided, true)) return;
    OnPlayerExit();
    _interactZone->SetActive(false);
    PopAway(GetObject());
}

}  // namespace GameCore
