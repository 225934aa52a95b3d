/*
 * Picks a heading by price: the straight course costs only its danger of collision, a swerve also
 * costs its turn, and the cheapest that no wall blocks wins. If even that costs WaitingCost or
 * more, the walker stands still. Nothing is kept between calls; the caller passes the last heading
 * back in.
 */
#include "engine/navigation/Avoidance.h"

#include <array>
#include <limits>

#include "engine/navigation/Ground.h"

namespace Engine {
namespace {

/// A way off the course: the cosine and sine of its angle, the share of full speed, and how unwelcome it is.
struct Swerve {
    Vec2 turn;
    float pace;
    float cost;
};

// Turns of 20, 40, 60, 80 and 100 degrees. The first must stay the narrowest, as BestHeading
// measures an earlier swerve against it.
constexpr std::array<Swerve, 5> Swerves{{{{0.940f, 0.342f}, 1.0f, 0.15f},
                                         {{0.766f, 0.643f}, 1.0f, 0.35f},
                                         {{0.500f, 0.866f}, 0.9f, 0.55f},
                                         {{0.174f, 0.985f}, 0.8f, 0.75f},
                                         {{-0.174f, 0.985f}, 0.7f, 0.95f}}};
constexpr float WaitingCost = 1.3f;
constexpr float CollisionCost = 2;
/// Keeps a walker from dithering between the two ways round.
constexpr float ChangeOfSideCost = 0.5f;
/// Walkers aim for gaps a little too narrow, and nudge their neighbours aside.
constexpr float Squeeze = 0.9f;
constexpr float WallLookAhead = 0.5f;
constexpr float WallTolerance = 0.1f;
constexpr float Never = std::numeric_limits<float>::max();

// Solves for the moment when the centres are `touching` apart. With radii of 0.5, a gap of 2 and
// an approach at 4, touching is 0.9 and the result (2 - 0.9) / 4 = 0.275 seconds.
float TimeToCollision(const Figure& self, Vec2 velocity, const Figure& other) {
    const Vec2 offset = other.position - self.position;
    const Vec2 approach = velocity - other.velocity;
    const float closing = glm::dot(offset, approach);
    // Ignores those who draw no nearer and those not ahead of the walker. Past this line approach
    // is not zero, so neither is rate.
    if (closing <= 0 || glm::dot(offset, velocity) <= 0) return Never;

    const float touching = (self.radius + other.radius) * Squeeze;
    const float rate = glm::dot(approach, approach);
    const float discriminant = closing * closing - rate * (glm::dot(offset, offset) - touching * touching);
    // Figures that already overlap give a negative time, which counts as 0.
    return discriminant > 0 ? std::max(0.0f, (closing - std::sqrt(discriminant)) / rate) : Never;
}

float Danger(const Avoidance& walker, Vec2 heading, float horizon) {
    float soonest = horizon;
    for (const Figure& other : walker.neighbours) {
        soonest = std::min(soonest, TimeToCollision(walker.self, heading * walker.speed, other));
        if (soonest == 0) break;
    }
    return CollisionCost * (1 - soonest / horizon);
}

bool RunsIntoWall(const Avoidance& walker, Vec2 direction) {
    const Vec2 ahead = walker.self.position + direction * WallLookAhead;
    return walker.ground && walker.ground->ClearanceAt(ahead) < walker.self.radius - WallTolerance;
}

}  // namespace

Vec2 Avoidance::BestHeading() const {
    if (speed <= 0 || distanceLeft <= 0) return course;
    // Whoever stands beyond the end of its way is no danger.
    const float horizon = std::min(Horizon, distanceLeft / speed);
    // The sine of the angle from the course to the last heading, times its pace; the sign tells
    // the side.
    const float lastSide = course.x * lastHeading.y - course.y * lastHeading.x;
    const bool wasSwerving = std::abs(lastSide) > Swerves.front().turn.y;

    Vec2 best = course;
    float lowest = Danger(*this, course, horizon);
    for (const Swerve& swerve : Swerves) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec2 direction = Turned(course, {swerve.turn.x, swerve.turn.y * side});
            float cost = swerve.cost + (wasSwerving && side * lastSide < 0 ? ChangeOfSideCost : 0);
            // Danger only adds to the cost, so a swerve already too dear needs no further tests.
            if (cost >= lowest) continue;
            cost += Danger(*this, direction * swerve.pace, horizon);
            if (cost >= lowest || RunsIntoWall(*this, direction)) continue;
            lowest = cost;
            best = direction * swerve.pace;
        }
    }
    // A straight course with no way round is given up once a collision is nearer than 35% of the
    // horizon: 2 * (1 - 0.35) = 1.3.
    return lowest < WaitingCost ? best : Vec2(0);
}

}  // namespace Engine
