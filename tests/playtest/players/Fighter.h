#pragma once

#include "tests/playtest/senses/Eyes.h"
#include "tests/playtest/senses/FloorMap.h"

namespace Playtest {

/// Footwork in a battle: imagines the next second for each way it could run, and takes the one that looks best.
class Fighter {
public:
    Fighter(const SceneReader& scene, const FloorMap& floor, RandomSource& random)
        : _scene(scene), _floor(floor), _random(random) {}

    /// The direction to run in, or zero to stand and shoot; none while there is nobody to fight.
    std::optional<Vec2> Decide();

private:
    /// Where it would go if nothing threatened it.
    Vec2 Wish(const Glance& glance, bool isStalled) const;
    /// Whether its shots have done nothing for a while, as when foes that stand still are out of the line of fire.
    bool IsStalled(const Glance& glance);
    /// What running that way is likely to cost.
    float Risk(Vec2 direction, std::vector<Foe> foes) const;

    const SceneReader& _scene;
    const FloorMap& _floor;
    RandomSource& _random;
    Eyes _eyes{_scene};
    Vec2 _direction{0};
    float _foesHealth = 0;
    double _lastProgress = 0;
};

}  // namespace Playtest
