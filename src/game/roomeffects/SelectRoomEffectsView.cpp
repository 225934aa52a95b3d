/*
 * Opens the effect popup when the player steps on the stand, applies the picked variant's actions
 * and keeps them until the room ends. Entering without a config does nothing.
 */
#include "game/roomeffects/SelectRoomEffectsView.h"

#include "engine/physics/Collider.h"
#include "game/roomeffects/SelectRoomEffectPopUp.h"
#include "game/rooms/Pop.h"
#include "game/rooms/RoomView.h"

namespace GameCore {

REGISTER_TYPE(SelectRoomEffectsView);

void SelectRoomEffectsView::Describe(Fields& fields) {
    fields.Required("visible", _visible);
}

Listeners SelectRoomEffectsView::GetListeners() {
    return {roomView->onRoomEnded.On(this, &SelectRoomEffectsView::RemoveEffects)};
}

void SelectRoomEffectsView::OnPlayerEnter() {
    if (!_roomEffectsConfig) return;
    const Ref<SelectRoomEffectPopUp> popUp = _popUp.Get();
    popUp->SetData(_roomEffectsConfig);
    popUp->Show();
    // The character can step off the stand and on again while the popup is open; the pick must still apply once.
    constexpr bool Single = true;
    popUp->onSelect.Once({this, &SelectRoomEffectsView::OnSelectEffect}, Single);
}

void SelectRoomEffectsView::OnSelectEffect(RoomEffectsVariantRef variant) {
    for (const RoomEffectData& effect : variant->effects) {
        // The actions returned are kept, because RemoveEffects needs these very instances to undo
        // them.
        std::ranges::copy(ApplyActions(*diContainer, effect.actions), std::back_inserter(_currentActions));
    }
    // Sent after all actions are applied: the battle room starts its battle on this signal, so the
    // effects are in place by then.
    onSelectedEffects.Dispatch();
    Hide();
}

void SelectRoomEffectsView::Hide() {
    // Switched off at once, so the player can't reopen the popup while the stand is still popping
    // away.
    collider()->SetEnabled(false);
    PopAway(_visible).Link(this);
}

// If the player picked nothing, the list is empty and nothing is removed.
void SelectRoomEffectsView::RemoveEffects() {
    for (const Ref<SelectableUpgradeAction>& action : _currentActions) action->RemoveAction();
}

}  // namespace GameCore
