#pragma once

#include "game/enemies/Enemy.h"

namespace GameCore {

class EnemyState;

/// Keeps exactly one of an enemy's states entered, and starts afresh whenever the enemy is switched on.
class EnemyStateMachine : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    Ref<Enemy> enemy() const { return _enemy; }
    Ref<EnemyState> currentState() const;

    void EnterState(Ref<EnemyState> state);
    void ExitDefault();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Enemy> _enemy;
    Ref<EnemyState> _firstState;
    Ref<EnemyState> _defaultState;
    Ref<EnemyState> _currentState;
};

/// A state or a transition, which finds its machine among its parents.
class EnemyStateMachineBehaviour : public InjectableMono {
public:
    void Check(const Checker& check) override;

    Ref<EnemyStateMachine> stateMachine() const { return _stateMachine; }
    Ref<Enemy> enemy() const { return _stateMachine->enemy(); }

private:
    InParents<EnemyStateMachine> _stateMachine{this};
};

/// One thing that an enemy can be doing. The component is enabled exactly while the state is entered.
class EnemyState : public EnemyStateMachineBehaviour {
public:
    bool isEntered() const { return _isEntered; }
    void Enter();
    void Exit();

    TheSignal<Ref<EnemyState>> entered;
    TheSignal<Ref<EnemyState>> exited;

protected:
    virtual void OnEnter() {}
    virtual void OnExit() {}

    void OnCreate() override { SetEnabled(_isEntered); }
    void OnDisable() override;

private:
    bool _isEntered = false;
    int _exits = 0;
};

/// Listens for its condition while one of its source states is entered, and then switches the machine over.
class EnemyStateTransition : public EnemyStateMachineBehaviour {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    bool isListening() const { return _isListening; }
    void Transit();
    void TransitionStartListen();
    void TransitionEndListen();

protected:
    /// May call Transit, and so be ended, before it returns: subscribe first.
    virtual void OnTransitionStartListen() = 0;
    virtual void OnTransitionEndListen() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ListenIfDue();

    bool _targetDefault = false;
    Ref<EnemyState> _targetState;
    bool _anyTransitionState = false;
    std::vector<Ref<EnemyState>> _listenStates;
    bool _isListening = false;
    Listeners _sourceListeners;
};

}  // namespace GameCore
