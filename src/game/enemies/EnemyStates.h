#pragma once

#include "game/enemies/EnemyStateMachine.h"

namespace GameCore {

class EnemyAttack;

/// Chases the character.
class EnemyFollowPlayerState : public EnemyState {
protected:
    void OnEnter() override;
    void OnExit() override;
};

/// Carries out one of the enemy's attacks, picked at random.
class EnemyAttackState : public EnemyState {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    std::vector<Ref<EnemyAttack>> _attacks;
    /// The state itself announces the attack's start and end, in place of the animation.
    bool _triggetEventsInternal = false;
    Ref<EnemyAttack> _lastAttack;
};

/// A state in which the enemy stays where it is.
class EnemyStandingState : public EnemyState {
protected:
    void OnEnter() override;
    void OnExit() override;
};

/// The enemy is dead, and the others walk over it.
class EnemyDeathState : public EnemyStandingState {
protected:
    void OnEnter() override;
    void OnExit() override;
};

/// The character has lost the battle.
class VictoryState : public EnemyStandingState {};

}  // namespace GameCore
