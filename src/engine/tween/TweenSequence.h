#pragma once

#include <deque>

#include "engine/tween/TweenState.h"

namespace Engine {

/// Tweens and callbacks laid out on one timeline.
class TweenSequence final : public TweenState {
public:
    TweenSequence() { ease = Ease::Linear; }

    void Append(TweenState& tween);
    void Join(TweenState& tween);
    void AppendInterval(double seconds);
    void AppendCallback(Tween::Callback call);

    void Forget() override;
    void End() override;

private:
    /// Either a tween or a callback.
    struct Item {
        double start = 0;
        double end = 0;
        std::shared_ptr<TweenState> tween;
        Tween::Callback call;
        /// Its end has been reached in this loop, so its callbacks have run.
        bool played = false;
    };

    void Show(int loop, double time, Calls calls) override;
    void StartNextLoop() override;
    void Rewind() override;

    double NextStop(double limit) const;
    void PlayTo(double position, Calls calls);
    void RewindTo(double position);
    void ForgetItems();
    void MarkUnplayed();

    static constexpr double BeforeStart = -1;

    /// A callback may add to its own sequence, and a deque leaves the other items where they are.
    std::deque<Item> _items;
    double _joinAt = 0;
    double _position = BeforeStart;
};

}  // namespace Engine
