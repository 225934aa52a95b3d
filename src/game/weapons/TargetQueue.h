#pragma once

#include "engine/physics/Collider.h"
#include "game/weapons/EnemySighting.h"

namespace GameCore {

/// The enemies in a weapon's range, in the order they came, and the choice of the one to shoot at.
class TargetQueue {
public:
    /// Where the weapon looks from, and what it cannot see through.
    struct Sight {
        bool Reaches(const Enemy& enemy) const;

        Vec3 muzzle;
        LayerMask obstacles;
    };

    bool IsEmpty() const { return _sightings.empty(); }
    void Add(Ref<Enemy> enemy) { _sightings.emplace_back(enemy); }
    void Remove(Ref<Enemy> enemy);
    void RemoveStale();
    void Clear();

    bool AnyVisible(const Sight& sight) const;
    std::vector<Ref<Enemy>> AllVisible(const Sight& sight) const;
    /// The nearest visible enemy, except that a target which is still good is kept for a while.
    Ref<Enemy> Choose(const Vec3& from, const Sight& sight);

private:
    bool IsTargetGood(const Sight& sight) const;
    Ref<Enemy> NearestVisible(const Vec3& from, const Sight& sight) const;

    std::vector<EnemySighting> _sightings;
    Ref<Enemy> _target;
    double _lastSwitchTime = std::numeric_limits<float>::lowest();
};

}  // namespace GameCore
