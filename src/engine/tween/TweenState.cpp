#include "engine/tween/TweenState.h"

#include "engine/Engine.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

bool TweenState::IsRunning() const {
    return !_finished && !IsDropped();
}

bool TweenState::IsDropped() const {
    if (_killed || (_sequence && _sequence->IsDropped())) return true;
    return !std::ranges::all_of(guards, &Handle::IsAlive);
}

void TweenState::Advance(double seconds) {
    elapsed += seconds;
    if (_advancing) return;
    _advancing = true;
    try {
        // Again when a callback has completed this very tween.
        for (double shown = -1; shown != elapsed && IsRunning();) Seek(shown = elapsed, Calls::Run);
    } catch (const std::exception& error) {
        // A setter that fails once would fail in every frame.
        Log::Failure("a tween", error);
        _killed = true;
    }
    _advancing = false;
}

void TweenState::Complete() {
    if (!RunsAlone()) return;
    if (loops == EndlessLoops) loops = _loop + 1;
    Advance(std::max(Length() - elapsed, 0.0));
}

void TweenState::Kill() {
    if (!RunsAlone()) return;
    _finished = true;
    End();
    _killed = true;
}

void TweenState::End() {
    Call(std::exchange(onKill, {}));
}

void TweenState::Forget() {
    _loop = 0;
    _begun = _atEnd = false;
}

void TweenState::Seek(double time, Calls calls) {
    constexpr int MostLoopsPlayedAtOnce = 1000;
    if (IsDropped()) return;
    _atEnd = time + Slack >= Length();
    if (time + Slack < delay) {
        if (std::exchange(_begun, false)) Rewind();
        _loop = 0;
        return;
    }
    _begun = true;
    const double played = std::max(time - delay, 0.0);
    const int loop = _atEnd ? loops - 1 : std::min(FloorToInt((played + Slack) / LoopLength()), loops - 1);
    for (_loop = std::clamp(_loop, loop - MostLoopsPlayedAtOnce, loop); _loop < loop; ++_loop) {
        ShowLoop(_duration, calls);
        if (IsDropped() || _loop + 1 >= loops) return;
        StartNextLoop();
    }
    ShowLoop(_atEnd ? _duration : std::clamp(played - loop * LoopLength(), 0.0, _duration), calls);
    if (!_atEnd || calls == Calls::Skipped) return;
    Finish();
    Call(onComplete);
    End();
}

void TweenState::ShowLoop(double time, Calls calls) {
    const bool returns = loopType == LoopType::Yoyo && _loop % 2 == 1;
    Show(_loop, returns ? _duration - time : time, returns ? Calls::Skipped : calls);
}

void TweenState::ReachLastCallback() {
    if (_atEnd && _loop == loops - 1) Finish();
}

void TweenState::Finish() {
    if (_sequence || std::exchange(_finished, true)) return;
    Run::Get<TweenRunner>().HandOverTimeLeftBy(*this);
}

void TweenState::Call(const Tween::Callback& callback) const {
    // A copy, since the callback may replace itself.
    if (callback && !IsDropped()) Log::Guarded("a tween's callback", Tween::Callback(callback));
}

ValueTween::ValueTween(float seconds, Begin begin) : _begin(std::move(begin)) {
    _duration = seconds > 0 ? seconds : 0;
}

void ValueTween::Forget() {
    TweenState::Forget();
    _apply = {};
}

void ValueTween::Show(int loop, double time, Calls) {
    if (!_apply) _apply = _begin(relative);
    _apply(Eased(ease, Progress(time)) + static_cast<float>(loopType == LoopType::Incremental ? loop : 0));
}

void ValueTween::Rewind() {
    _apply(0);
}

}  // namespace Engine
