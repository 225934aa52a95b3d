#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// What a Tween handle refers to: a stretch of time with a delay, loops and callbacks, which a subclass fills.
class TweenState : public Object, public std::enable_shared_from_this<TweenState> {
public:
    /// Summed frame times fall a hair short of a time that is a whole number of frames.
    static constexpr double Slack = 1e-5;
    /// Nothing repeats faster than this, so that a loop without length cannot hang a frame.
    static constexpr double ShortestLoop = 1e-3;
    static constexpr int EndlessLoops = std::numeric_limits<int>::max();

    /// Whether callbacks run; they do not for time that is rewound or has been played before.
    enum class Calls { Run, Skipped };

    bool IsRunning() const;
    /// Still the runner's to advance: neither over nor part of a sequence.
    bool RunsAlone() const { return !_sequence && IsRunning(); }
    double Duration() const { return _duration; }
    /// With the delay and all loops.
    double Length() const { return delay + LoopLength() * loops; }

    void Advance(double seconds);
    void Complete();
    void Kill();

    // For the sequence that holds this one.
    void BecomePartOf(TweenState& sequence) { _sequence = &sequence; }
    /// Shows the given time since the start of the delay; a negative time is before it.
    void Seek(double time, Calls calls);
    bool IsAtEnd() const { return _atEnd; }
    /// Back to before the start without changing any value, to read its start values again.
    virtual void Forget();
    /// Runs the kill callback unless it has run.
    virtual void End();

    /// The target, owner and links.
    std::vector<Handle> guards;
    Identity target;
    Identity id;
    Ease ease = DefaultEase;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaled = false;
    Tween::Callback onComplete;
    Tween::Callback onKill;
    /// The time played so far, the delay included.
    double elapsed = 0;

protected:
    /// Shows a moment of one loop; `time` runs backwards in the return of a yoyo.
    virtual void Show(int loop, double time, Calls calls) = 0;
    virtual void StartNextLoop() {}
    virtual void Rewind() { Show(0, 0, Calls::Skipped); }

    /// Killed, or without its target; whoever has just run a callback must stop then.
    bool IsDropped() const;
    /// Says that nothing but a last callback is left of this loop.
    void ReachLastCallback();
    void Call(const Tween::Callback& callback) const;
    float Progress(double time) const { return _duration > 0 ? static_cast<float>(time / _duration) : 1; }

    double _duration = 0;

private:
    double LoopLength() const { return loops == 1 ? _duration : std::max(_duration, ShortestLoop); }
    void ShowLoop(double time, Calls calls);
    void Finish();

    Ref<TweenState> _sequence;
    int _loop = 0;
    bool _begun = false;
    bool _atEnd = false;
    bool _advancing = false;
    bool _finished = false;
    bool _killed = false;
};

/// A tween of one value.
class ValueTween final : public TweenState {
public:
    /// Takes 0 for the start and 1 for the end; eases and incremental loops go beyond.
    using Apply = std::function<void(float amount)>;
    /// Reads the start value.
    using Begin = std::function<Apply(bool relative)>;

    ValueTween(float seconds, Begin begin);

    void Forget() override;

private:
    void Show(int loop, double time, Calls calls) override;
    void Rewind() override;

    Begin _begin;
    Apply _apply;
};

}  // namespace Engine
