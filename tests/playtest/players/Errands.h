#pragma once

#include "engine/physics/Collider.h"
#include "tests/playtest/senses/FloorMap.h"

namespace GameCore {
class ItemStandView;
}

namespace Playtest {

/// Whether a player goes after what would help it, or only after what the level cannot go on without.
enum class Ambition { Eager, Lazy };

/// Somewhere to walk to.
struct Errand {
    std::string name;
    Vec2 place{0};
    /// The trigger that should notice the hero there, if any.
    Ref<Collider> zone;
    /// The stand whose item is to be taken there, if any.
    Ref<ItemStandView> stand;
    /// Triggers that must not be set off on the way.
    std::vector<Footprint> shunned;
};

/// What to do next while there is nobody to fight.
Errand NextErrand(const SceneReader& scene, const FloorMap& floor, Ambition ambition);

}  // namespace Playtest
