#pragma once

#include <optional>
#include <unordered_map>

#include "engine/tween/TweenState.h"

namespace Engine {

/// Keeps the run's tweens and advances them in the order they were made.
class TweenRunner {
public:
    TweenRunner();

    void Add(std::shared_ptr<TweenState> tween);
    void SetId(TweenState& tween, Identity id);
    /// The running tweens with that identifier or target; a copy, so their callbacks may start and kill others.
    std::vector<Ref<TweenState>> Matching(Identity id) const;
    void KillAll();

    /// A tween ends somewhere inside a frame. What its last callbacks start gets the rest of that frame, so that a
    /// chain of tweens keeps its pace at any frame rate.
    void HandOverTimeLeftBy(const TweenState& finished);

private:
    struct TimeLeft {
        double seconds;
        bool unscaled;
    };

    void AdvanceAll();
    void Advance(TweenState& tween, double seconds);
    void Index(Identity id, TweenState& tween);
    void Unindex(Identity id, TweenState& tween);
    void Sweep();

    std::vector<std::shared_ptr<TweenState>> _tweens;
    std::unordered_map<std::uint64_t, std::vector<Ref<TweenState>>> _byIdentity;
    Ref<TweenState> _advancing;
    std::optional<TimeLeft> _timeLeft;
    std::size_t _firstSuccessor = 0;
};

}  // namespace Engine
