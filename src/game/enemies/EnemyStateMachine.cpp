/*
 * Runs an enemy's behaviour as a set of state components, one of them current, and transitions
 * that move the machine between them. A transition subscribes to the entered and exited signals of
 * its source states and listens for its condition while one of them is entered, or throughout if
 * it is open to any state. When the condition is met, Transit asks the machine to enter the
 * target, which exits the old state first. Switching can nest, since a signal sent during Enter
 * may itself cause the next switch.
 */
#include "game/enemies/EnemyStateMachine.h"

#include "game/Wiring.h"

namespace GameCore {

REGISTER_TYPE(EnemyStateMachine);
REGISTER_TYPE(EnemyState);

void EnemyStateMachine::Describe(Fields& fields) {
    fields.Required("enemy", _enemy);
    fields.Required("firstState", _firstState);
    fields.Required("defaultState", _defaultState);
}

Ref<EnemyState> EnemyStateMachine::currentState() const {
    return _currentState;
}

void EnemyStateMachine::EnterState(Ref<EnemyState> state) {
    // Asking for the current state does not restart it: no signal is sent and neither hook runs.
    if (state == _currentState) return;
    if (_currentState) _currentState->Exit();
    // Set before Enter, because a transition may fire inside Enter and must find this state as the
    // one to exit.
    _currentState = state;
    state->Enter();
}

void EnemyStateMachine::ExitDefault() {
    EnterState(_defaultState);
}

void EnemyStateMachine::OnEnable() {
    InjectableMono::OnEnable();
    EnterState(_firstState);
}

void EnemyStateMachine::OnDisable() {
    InjectableMono::OnDisable();
    // The next OnEnable can then enter the first state even if it was the current one; otherwise
    // EnterState would return early.
    _currentState = nullptr;
}

void EnemyStateMachineBehaviour::Check(const Checker& check) {
    CheckFound(check, _stateMachine);
}

void EnemyState::Enter() {
    SetEnabled(true);
    _isEntered = true;
    // If the count is 3 and the dispatch leaves the state and returns, the count becomes 4 and the
    // inner Enter runs OnEnter. The outer call sees 4 instead of 3 and skips it, so OnEnter does
    // not run twice.
    const int exitsBefore = _exits;
    entered.Dispatch(this);
    // A transition may have left the state inside that dispatch, and even come back to it.
    if (_exits == exitsBefore) OnEnter();
}

void EnemyState::Exit() {
    // Clearing the flag first lets Exit be reached again through OnDisable without sending the
    // signal or running OnExit twice.
    if (!std::exchange(_isEntered, false)) return;
    ++_exits;
    SetEnabled(false);
    exited.Dispatch(this);
    OnExit();
}

void EnemyState::OnDisable() {
    EnemyStateMachineBehaviour::OnDisable();
    Exit();
}

void EnemyStateTransition::Describe(Fields& fields) {
    fields.Optional("targetDefault", _targetDefault);
    fields.Optional("targetState", _targetState);
    fields.Optional("anyTransitionState", _anyTransitionState);
    fields.Optional("listenStates", _listenStates);
}

void EnemyStateTransition::Check(const Checker& check) {
    EnemyStateMachineBehaviour::Check(check);
    check.That(_targetDefault || _targetState, "needs a targetState, or targetDefault");
    check.That(_anyTransitionState || !_listenStates.empty(), "needs listenStates, or anyTransitionState");
}

void EnemyStateTransition::Transit() {
    // A condition reported after listening has ended is ignored, so it cannot pull the machine out
    // of a later state.
    if (!_isListening) return;
    if (_targetDefault) {
        stateMachine()->ExitDefault();
    } else {
        stateMachine()->EnterState(_targetState);
    }
}

void EnemyStateTransition::TransitionStartListen() {
    // The flag is set before the hook runs, so a Transit made inside the hook is accepted.
    if (!std::exchange(_isListening, true)) OnTransitionStartListen();
}

void EnemyStateTransition::TransitionEndListen() {
    if (std::exchange(_isListening, false)) OnTransitionEndListen();
}

void EnemyStateTransition::OnEnable() {
    EnemyStateMachineBehaviour::OnEnable();
    for (const Ref<EnemyState>& source : _listenStates) {
        _sourceListeners.Add(source->entered.On(this, &EnemyStateTransition::ListenIfDue));
        _sourceListeners.Add(source->exited.On(this, &EnemyStateTransition::ListenIfDue));
    }
    // Catches a source state that was entered before this transition subscribed, whose signal it
    // missed.
    ListenIfDue();
}

void EnemyStateTransition::OnDisable() {
    EnemyStateMachineBehaviour::OnDisable();
    _sourceListeners.Off();
    TransitionEndListen();
}

void EnemyStateTransition::ListenIfDue() {
    // Asks the states instead of trusting the signal, which is stale when an earlier listener has moved the machine on.
    if (_anyTransitionState ||
        std::ranges::any_of(_listenStates, [](const auto& state) { return state->isEntered(); })) {
        TransitionStartListen();
    } else {
        TransitionEndListen();
    }
}

}  // namespace GameCore
