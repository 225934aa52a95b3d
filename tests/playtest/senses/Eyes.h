#pragma once

#include <deque>

#include "tests/playtest/senses/SceneReader.h"

namespace Playtest {

/// An enemy as a glance takes it in.
struct Foe {
    Vec2 place;
    Vec2 velocity;
    float speed;
    /// How far from its middle it would hit the hero's.
    float reach;
    bool isWindingUp;
    float health;
};

/// A fight at one moment.
struct Glance {
    double time = 0;
    std::vector<Foe> foes;
    std::vector<Vec2> healPickups;
    /// The weapon has something in range and in sight.
    bool hasTarget = false;
};

/// Shows a fight as late as a person would react to it.
class Eyes {
public:
    static constexpr float ReactionSeconds = 0.25f;

    explicit Eyes(const SceneReader& scene) : _scene(scene) {}

    /// Takes a new glance, and gives the one that has sunk in by now, with the foes moved on as they were going.
    Glance Look();

private:
    Glance Now() const;

    const SceneReader& _scene;
    std::deque<Glance> _glances;
};

}  // namespace Playtest
