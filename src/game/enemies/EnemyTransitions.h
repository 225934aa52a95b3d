#pragma once

#include "game/enemies/EnemyStateMachine.h"

namespace GameCore {

class BattleManager;

/// Fires when the enemy dies, or is dead already.
class DeathTransition : public EnemyStateTransition {
protected:
    void OnTransitionStartListen() override;
    void OnTransitionEndListen() override;
};

/// Fires when the character is inside the trigger on its object and the enemy is free to attack.
class EnemyAttackTransition : public EnemyStateTransition {
public:
    void Check(const Checker& check) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnTransitionStartListen() override;
    void OnTransitionEndListen() override;
    void OnDisable() override;

private:
    void TryTransit();

    bool _playerCollided = false;
};

/// Fires when the attack is over.
class EnemyAttackCompleteTransition : public EnemyStateTransition {
protected:
    void OnTransitionStartListen() override;
    void OnTransitionEndListen() override;
};

/// Fires when the character loses the battle.
class VictoryTransition : public EnemyStateTransition {
protected:
    void OnTransitionStartListen() override;
    void OnTransitionEndListen() override;

private:
    InjectedIfBound<BattleManager> battleManager{this};
};

}  // namespace GameCore
