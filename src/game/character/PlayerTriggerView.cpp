/*
 * Reduces raw trigger contacts to those of the player and hands them to virtual enter and exit
 * hooks.
 */
#include "game/character/PlayerTriggerView.h"

#include "engine/physics/Collider.h"
#include "game/Wiring.h"
#include "game/character/PlayerView.h"

namespace GameCore {

REGISTER_TYPE(PlayerTriggerView);

void PlayerTriggerView::Check(const Checker& check) {
    CheckHasTrigger(check, *this);
}

Ref<Collider> PlayerTriggerView::collider() const {
    return _collider;
}

void PlayerTriggerView::OnTriggerEnter(Collider& other) {
    // Subclass hooks may rely on injected members, so a contact that arrives before injection is
    // dropped and not replayed later.
    if (injected() && PlayerView::Of(other)) OnPlayerEnter();
}

void PlayerTriggerView::OnTriggerExit(Collider& other) {
    if (injected() && PlayerView::Of(other)) OnPlayerExit();
}

}  // namespace GameCore
