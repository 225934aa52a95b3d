#pragma once

#include "engine/navigation/Footprint.h"
#include "game/Game.h"

/// Plays the real game as a player would: it reads the scene to decide, and acts through touches only.
namespace Playtest {

using namespace GameCore;

/// Where the component's object stands on the floor.
template <class Source>
Vec2 PlaceOf(const Source& component) {
    return FromAbove(component->GetObject()->Position());
}

template <class T>
const T& AnyOf(const std::vector<T>& choices, RandomSource& random) {
    return choices.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size()))));
}

/// A moment on the real clock, which also runs while the game is paused.
class Timer {
public:
    explicit Timer(float seconds = 0) { Set(seconds); }

    void Set(float seconds) { _dueAt = Time::UnscaledNow() + seconds; }
    bool IsDue() const { return Time::UnscaledNow() >= _dueAt; }

private:
    double _dueAt = 0;
};

}  // namespace Playtest
