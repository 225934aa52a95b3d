#pragma once

#include <span>

#include "engine/navigation/Footprint.h"

namespace Engine {

class Ground;

/// Someone on the ground, as those who steer round him see him.
struct Figure {
    Vec2 position{0};
    Vec2 velocity{0};
    float radius = 0;
};

/// One walker's choice of heading among its neighbours. It tries ever wider turns off its course, out to a little past
/// a right angle; so when the near side of a target is taken, it goes round to a free place instead of queueing.
struct Avoidance {
    /// A collision farther off than this many seconds is not yet a concern.
    static constexpr float Horizon = 0.35f;

    /// The direction to walk, scaled by the share of full speed; zero to wait.
    Vec2 BestHeading() const;

    Figure self;
    /// A unit vector.
    Vec2 course;
    Vec2 lastHeading;
    float speed;
    float distanceLeft;
    std::span<const Figure> neighbours;
    /// Null outside every graph.
    const Ground* ground;
};

}  // namespace Engine
