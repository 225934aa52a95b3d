/*
 * Defines the conditions that move an enemy between states: death, the character within reach, the
 * end of an attack, and a lost battle. Each subscribes to its signal when listening starts and
 * unsubscribes when it ends. Death and attack also test the present situation at the start, since
 * their condition may already hold.
 */
#include "game/enemies/EnemyTransitions.h"

#include "game/Wiring.h"
#include "game/battle/BattleManager.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/enemies/EnemyAttackModule.h"

namespace GameCore {

REGISTER_TYPE(DeathTransition);
REGISTER_TYPE(EnemyAttackTransition);
REGISTER_TYPE(EnemyAttackCompleteTransition);
REGISTER_TYPE(VictoryTransition);

void DeathTransition::OnTransitionStartListen() {
    enemy()->healthModule()->onDie.On(this, &DeathTransition::Transit);
    // Comes after the subscription because Transit may end the listening at once; subscribing
    // afterwards would leave a handler that nobody removes.
    if (enemy()->isDead()) Transit();
}

void DeathTransition::OnTransitionEndListen() {
    enemy()->healthModule()->onDie.Off(this, &DeathTransition::Transit);
}

void EnemyAttackTransition::Check(const Checker& check) {
    EnemyStateTransition::Check(check);
    CheckHasTrigger(check, *this);
}

void EnemyAttackTransition::OnTriggerEnter(Collider& other) {
    if (!PlayerView::Of(other)) return;
    // Recorded even while the transition is not listening, so the contact is known when listening
    // starts; Transit ignores the call until then.
    _playerCollided = true;
    TryTransit();
}

void EnemyAttackTransition::OnTriggerExit(Collider& other) {
    if (PlayerView::Of(other)) _playerCollided = false;
}

void EnemyAttackTransition::OnTransitionStartListen() {
    enemy()->attackModule()->blocker.onUnblock.On(this, &EnemyAttackTransition::TryTransit);
    TryTransit();
}

void EnemyAttackTransition::OnTransitionEndListen() {
    enemy()->attackModule()->blocker.onUnblock.Off(this, &EnemyAttackTransition::TryTransit);
}

void EnemyAttackTransition::OnDisable() {
    EnemyStateTransition::OnDisable();
    // Contact from before the switch-off is forgotten, so a reused enemy does not attack a
    // character who is no longer there.
    _playerCollided = false;
}

void EnemyAttackTransition::TryTransit() {
    // The two conditions may come in either order: if the character walks in while the blocker is
    // on, nothing happens until onUnblock calls this again.
    if (_playerCollided && !enemy()->attackModule()->blocker.isBlocked()) Transit();
}

void EnemyAttackCompleteTransition::OnTransitionStartListen() {
    // With the attack state as its source, this subscribes before the attack begins, because Enter
    // sends its signal ahead of OnEnter.
    enemy()->attackModule()->stopped.On(this, &EnemyAttackCompleteTransition::Transit);
}

void EnemyAttackCompleteTransition::OnTransitionEndListen() {
    enemy()->attackModule()->stopped.Off(this, &EnemyAttackCompleteTransition::Transit);
}

void VictoryTransition::OnTransitionStartListen() {
    // Without a bound battle manager the transition simply never fires.
    if (battleManager) battleManager->failed.On(this, &VictoryTransition::Transit);
}

void VictoryTransition::OnTransitionEndListen() {
    if (battleManager) battleManager->failed.Off(this, &VictoryTransition::Transit);
}

}  // namespace GameCore
