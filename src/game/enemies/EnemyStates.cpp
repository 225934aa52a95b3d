/*
 * Supplies the actions of the enemy's states: each OnEnter starts something on the enemy's
 * movement or attack module, and the matching OnExit undoes it. The standing state is the shared
 * base of the death and victory states, so it is not registered itself.
 */
#include "game/enemies/EnemyStates.h"

#include "framework/helpers/ArrayExtensions.h"
#include "game/character/PlayerView.h"
#include "game/enemies/AIMovementModule.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyAttackModule.h"

namespace GameCore {

REGISTER_TYPE(EnemyFollowPlayerState);
REGISTER_TYPE(EnemyAttackState);
REGISTER_TYPE(EnemyDeathState);
REGISTER_TYPE(VictoryState);

void EnemyFollowPlayerState::OnEnter() {
    enemy()->movementModule()->AssignTarget(enemy()->playerView->GetObject());
}

void EnemyFollowPlayerState::OnExit() {
    enemy()->movementModule()->RemoveTarget();
}

void EnemyAttackState::Describe(Fields& fields) {
    fields.Required("attacks", _attacks).NotEmpty();
    fields.Optional("triggetEventsInternal", _triggetEventsInternal);
}

void EnemyAttackState::OnEnter() {
    _lastAttack = ArrayExtensions::Random(_attacks);
    // The start is announced before the attack begins, and OnExit announces the stop after ending
    // it.
    if (_triggetEventsInternal) enemy()->attackModule()->TriggerStarted();
    _lastAttack->Attack();
}

void EnemyAttackState::OnExit() {
    // The attack is null if a transition left the state during the entered signal, before OnEnter
    // had picked one. The exchange also forgets the attack, so it is ended once.
    if (const Ref<EnemyAttack> attack = std::exchange(_lastAttack, nullptr)) attack->EndAttack();
    if (_triggetEventsInternal) enemy()->attackModule()->TriggerStopped();
}

void EnemyStandingState::OnEnter() {
    enemy()->movementModule()->StopMovement(this);
}

void EnemyStandingState::OnExit() {
    enemy()->movementModule()->ContinueMovement(this);
}

void EnemyDeathState::OnEnter() {
    EnemyStandingState::OnEnter();
    enemy()->movementModule()->agent()->isSolid = false;
}

void EnemyDeathState::OnExit() {
    EnemyStandingState::OnExit();
    // Undoes OnEnter, so an enemy that leaves this state to be used again is solid once more.
    enemy()->movementModule()->agent()->isSolid = true;
}

}  // namespace GameCore
