/*
 * Implements the handle that game code chains settings on. Start hands a new state to the one
 * TweenRunner of the run and returns a handle to it; the setters then write straight into that
 * state and return the handle again, doing nothing when it is empty. Building a sequence goes
 * through OpenSequence and AddTo, which decide whether an item may still be added. The static
 * calls by identity ask the runner for the matching tweens.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Run.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenSequence.h"

namespace Engine {
namespace {

TweenRunner& Runner() {
    return Run::Get<TweenRunner>();
}

/// Empty for a sequence that is over, so that building on goes nowhere.
Ref<TweenSequence> OpenSequence(const Ref<TweenState>& state) {
    // Being over is checked before the type, so a finished plain tween is ignored where a running
    // one throws.
    if (!state || !state->IsRunning()) return {};
    const Ref<TweenSequence> sequence = state.As<TweenSequence>();
    if (!sequence) throw std::logic_error("Only a sequence can be added to.");
    return sequence;
}

// An empty item, the sequence itself or an item that does not run alone is left as it is.
void AddTo(const Ref<TweenState>& state, const Ref<TweenState>& item, void (TweenSequence::*add)(TweenState&)) {
    if (!item || item == state || !item->RunsAlone()) return;
    if (const Ref<TweenSequence> sequence = OpenSequence(state)) {
        (*sequence.*add)(*item);
    } else {
        // The sequence is over, so the item must not go on playing by itself.
        item->Kill();
    }
}

}  // namespace

Tween Tween::Start(std::shared_ptr<TweenState> state, Ref<Object> owner) {
    // The handle is taken first: the move below empties the pointer.
    const Tween tween(state.get());
    Runner().Add(std::move(state));
    return tween.Link(owner);
}

Tween Tween::DelayedCall(Ref<Object> owner, float seconds, Callback call) {
    return Sequence(owner).AppendInterval(seconds).AppendCallback(std::move(call));
}

Tween Tween::Sequence(Ref<Object> owner) {
    return Start(std::make_shared<TweenSequence>(), owner);
}

Tween Tween::Append(Tween tween) const {
    AddTo(_state, tween._state, &TweenSequence::Append);
    return *this;
}

Tween Tween::Join(Tween tween) const {
    AddTo(_state, tween._state, &TweenSequence::Join);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (const Ref<TweenSequence> sequence = OpenSequence(_state)) sequence->AppendInterval(seconds);
    return *this;
}

Tween Tween::AppendCallback(Callback call) const {
    if (const Ref<TweenSequence> sequence = OpenSequence(_state)) sequence->AppendCallback(std::move(call));
    return *this;
}

Tween Tween::Ease(Engine::Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // Negative and NaN delays become 0.
    if (_state) _state->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    if (!_state) return *this;
    // Any negative count is endless, and 0 still plays once.
    _state->loops = count < 0 ? TweenState::EndlessLoops : std::max(count, 1);
    _state->loopType = type;
    return *this;
}

Tween Tween::Relative() const {
    if (_state) _state->relative = true;
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (_state) _state->unscaled = unscaled;
    return *this;
}

Tween Tween::Id(Identity id) const {
    if (_state) Runner().SetId(*_state, id);
    return *this;
}

Tween Tween::Link(Ref<Object> owner) const {
    // Links add up: the owner given to Start stays a guard beside later ones.
    if (_state) _state->guards.push_back(owner.GetHandle());
    return *this;
}

Tween Tween::OnComplete(Callback call) const {
    // Replaces an earlier callback; the two are not chained.
    if (_state) _state->onComplete = std::move(call);
    return *this;
}

Tween Tween::OnKill(Callback call) const {
    if (_state) _state->onKill = std::move(call);
    return *this;
}

bool Tween::IsRunning() const {
    return _state && _state->IsRunning();
}

float Tween::Duration() const {
    return _state ? static_cast<float>(_state->Duration()) : 0;
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

void Tween::Complete() const {
    if (_state) _state->Complete();
}

bool Tween::IsRunning(Identity id) {
    return !Runner().Matching(id).empty();
}

void Tween::Kill(Identity id) {
    for (const Ref<TweenState>& tween : Runner().Matching(id)) tween->Kill();
}

void Tween::Complete(Identity id) {
    for (const Ref<TweenState>& tween : Runner().Matching(id)) tween->Complete();
}

void Tween::KillAll() {
    Runner().KillAll();
}

}  // namespace Engine
