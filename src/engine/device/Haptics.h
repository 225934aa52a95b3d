#pragma once

#include <deque>

#include "engine/core/Event.h"

namespace Engine {

/// Stands in for a phone's haptics: it records the latest requests and shakes nothing. Reached by Run::Get<Haptics>().
class Haptics {
public:
    static constexpr int PlainVibration = -1;

    /// One of the nine kinds, 0 to 8, or the plain vibration.
    void Play(int type);
    const std::deque<int>& Recent() const;

    Event<> patternStopped;

private:
    std::deque<int> _recent;
};

}  // namespace Engine
