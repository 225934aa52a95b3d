#pragma once

#include "game/enemies/EnemyModule.h"

namespace GameCore {

enum class EnemyAttackStates { Started, Attacked, Ended };

/// An enemy's damage and the phases of its attack, which its animation's events announce.
class EnemyAttackModule : public EnemyModule {
public:
    void Describe(Fields& fields) override;

    ModifiedValue<float>& damage() { return _damage; }
    EnemyAttackStates currentState() const { return _currentState; }

    void TriggerStarted() { Enter(EnemyAttackStates::Started, started); }
    /// The blow lands.
    void TriggerAttacked() { Enter(EnemyAttackStates::Attacked, attacked); }
    void TriggerStopped() { Enter(EnemyAttackStates::Ended, stopped); }

    void Block(Identity sender) { blocker.Add(sender); }
    void Unblock(Identity sender) { blocker.Remove(sender); }

    /// While it is blocked no attack starts, and one that lands does no harm.
    Blocker blocker;
    TheSignal<> started;
    TheSignal<> attacked;
    TheSignal<> stopped;

protected:
    void OnBuilt() override;

private:
    void Enter(EnemyAttackStates state, TheSignal<>& signal);

    ModifiedValue<float> _damage;
    EnemyAttackStates _currentState = EnemyAttackStates::Ended;
};

}  // namespace GameCore
