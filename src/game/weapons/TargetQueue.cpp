/*
 * Keeps sightings of enemies and picks a target among those that are alive and in plain view.
 * Stale sightings may stay in the list until RemoveStale, so each query skips them itself. Choose
 * is the only query that changes state, as it remembers the target and when it last switched.
 */
#include "game/weapons/TargetQueue.h"

#include "engine/physics/Physics.h"
#include "game/enemies/Enemy.h"

namespace GameCore {

namespace {
constexpr float MinTargetSwitchInterval = 2;
}  // namespace

bool TargetQueue::Sight::Reaches(const Enemy& enemy) const {
    const Vec3 offset = enemy.GetObject()->Position() - muzzle;
    // The ray ends at the enemy, so an obstacle behind it does not count.
    return !Physics::Raycast(muzzle, Normalized(offset), Length(offset), obstacles);
}

void TargetQueue::Remove(Ref<Enemy> enemy) {
    // Takes out one live sighting at most. An enemy that was added twice needs two removals.
    const auto first = std::ranges::find_if(_sightings, [&](const auto& s) { return s.IsOf(enemy) && !s.IsStale(); });
    if (first != _sightings.end()) _sightings.erase(first);
}

void TargetQueue::RemoveStale() {
    std::erase_if(_sightings, std::mem_fn(&EnemySighting::IsStale));
}

void TargetQueue::Clear() {
    _sightings.clear();
    _target = nullptr;
}

bool TargetQueue::AnyVisible(const Sight& sight) const {
    return std::ranges::any_of(_sightings, [&](const auto& s) { return !s.IsStale() && sight.Reaches(s.enemy()); });
}

std::vector<Ref<Enemy>> TargetQueue::AllVisible(const Sight& sight) const {
    std::vector<Ref<Enemy>> visible;
    for (const EnemySighting& sighting : _sightings) {
        if (!sighting.IsStale() && sight.Reaches(sighting.enemy())) visible.emplace_back(&sighting.enemy());
    }
    return visible;
}

Ref<Enemy> TargetQueue::Choose(const Vec3& from, const Sight& sight) {
    const bool isGood = IsTargetGood(sight);
    // After a switch at 10 the target is kept until 12, unless it goes stale, leaves or gets
    // behind cover. From then on the nearest wins, and choosing the same enemy again does not
    // restart the time.
    if (isGood && Time::Now() < _lastSwitchTime + MinTargetSwitchInterval) return _target;

    const Ref<Enemy> nearest = NearestVisible(from, sight);
    if (nearest && nearest != _target) _lastSwitchTime = Time::Now();
    _target = nearest;
    return _target;
}

bool TargetQueue::IsTargetGood(const Sight& sight) const {
    const auto isTarget = [this](const EnemySighting& s) { return s.IsOf(_target) && !s.IsStale(); };
    // Without a target no live sighting matches, so the ray is not tried on an empty reference.
    return std::ranges::any_of(_sightings, isTarget) && sight.Reaches(*_target);
}

Ref<Enemy> TargetQueue::NearestVisible(const Vec3& from, const Sight& sight) const {
    Ref<Enemy> nearest;
    float nearestSqrDistance = std::numeric_limits<float>::infinity();
    for (const EnemySighting& sighting : _sightings) {
        if (sighting.IsStale()) continue;
        const float sqrDistance = SqrLength(sighting.enemy().GetObject()->Position() - from);
        // Only an enemy that would be the nearest so far is worth a ray.
        if (sqrDistance >= nearestSqrDistance || !sight.Reaches(sighting.enemy())) continue;
        nearest = &sighting.enemy();
        nearestSqrDistance = sqrDistance;
    }
    return nearest;
}

}  // namespace GameCore
