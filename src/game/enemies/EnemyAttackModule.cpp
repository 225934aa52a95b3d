/*
 * Gives the enemy's attack its starting damage from the config and turns each named operation into
 * a stored phase and a signal.
 */
#include "game/enemies/EnemyAttackModule.h"

namespace GameCore {

REGISTER_TYPE(EnemyAttackModule);

void EnemyAttackModule::Describe(Fields& fields) {
    fields.Operation("TriggerStarted", [this] { TriggerStarted(); });
    fields.Operation("TriggerAttacked", [this] { TriggerAttacked(); });
    fields.Operation("TriggerStopped", [this] { TriggerStopped(); });
}

void EnemyAttackModule::OnBuilt() {
    _damage.SetStartValue(enemy()->config()->damage);
}

void EnemyAttackModule::Enter(EnemyAttackStates state, TheSignal<>& signal) {
    // Set before the dispatch, so that a listener which asks for currentState sees the new phase.
    _currentState = state;
    signal.Dispatch();
}

}  // namespace GameCore
