#include "game/enemies/EnemyListeners.h"

#include "game/character/HealthModule.h"
#include "game/enemies/EnemyAttackModule.h"

namespace GameCore {

Listeners EnemyDamageListener::GetListeners() {
    return {enemy()->healthModule()->onDamage.On(this, &EnemyDamageListener::OnDamaged)};
}

Listeners EnemyDeathListener::GetListeners() {
    HealthModule& health = *enemy()->healthModule();
    return {health.onDie.On(this, &EnemyDeathListener::OnDied),
            health.onRevive.On(this, &EnemyDeathListener::OnRevived)};
}

void EnemyDeathListener::OnDisable() {
    EnemyModule::OnDisable();
    // A body that is switched off with its room is revived in a moment, when this no longer listens.
    if (enemy()->isDead() && !enemy()->GetObject()->IsActiveInHierarchy()) OnRevived();
}

Listeners EnemyAttackListener::GetListeners() {
    EnemyAttackModule& attack = *enemy()->attackModule();
    return {attack.started.On(this, &EnemyAttackListener::OnAttackStarted),
            attack.attacked.On(this, &EnemyAttackListener::OnAttackCompleted),
            attack.stopped.On(this, &EnemyAttackListener::OnAttackEnded)};
}

}  // namespace GameCore
