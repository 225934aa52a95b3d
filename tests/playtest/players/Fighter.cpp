#include "tests/playtest/players/Fighter.h"

#include "game/character/PlayerView.h"
#include "game/character/WalkerMovement.h"

namespace Playtest {
namespace {

constexpr int Directions = 16;
constexpr int ImaginedSteps = 8;
constexpr float ImaginedStepSeconds = 0.125f;
/// Each imagined step counts this much of the one before.
constexpr float Foresight = 0.85f;
/// The gap that it likes to keep beyond an enemy's reach.
constexpr float SafeGap = 1.8f;
constexpr float HurtHealthShare = 0.75f;
constexpr float ThumbErrorDegrees = 10;
constexpr float OpenRoom = 1.5f;
/// How long it stands and shoots without a foe losing health before it closes in.
constexpr double StalledSeconds = 3;

// What it weighs against each other.
constexpr float CrowdingCost = 1;
constexpr float TelegraphCost = 3;
constexpr float WallCost = 0.25f;
constexpr float CorneredCost = 0.5f;
constexpr float RunningCost = 0.25f;
constexpr float WishGain = 1;
/// Closing in on foes that shots have not reached for a while outweighs keeping a safe gap from them.
constexpr float StalledWishGain = 3;
constexpr float SteadinessGain = 0.15f;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float ThreatOf(const Foe& foe, Vec2 hero) {
    const float gap = glm::distance(foe.place, hero) - foe.reach;
    const float crowding = std::max(1 - gap / SafeGap, 0.0f);
    return CrowdingCost * crowding * crowding + (foe.isWindingUp && gap < 0 ? TelegraphCost : 0);
}

void Chase(Foe& foe, Vec2 hero) {
    if (foe.isWindingUp || glm::distance(foe.place, hero) < foe.reach) return;
    foe.place += DirectionOr(hero - foe.place, Vec2(0)) * foe.speed * ImaginedStepSeconds;
}

}  // namespace

std::optional<Vec2> Fighter::Decide() {
    const Glance glance = _eyes.Look();
    if (glance.foes.empty()) return std::nullopt;

    const bool isStalled = IsStalled(glance);
    const Vec2 wish = Wish(glance, isStalled) * (isStalled ? StalledWishGain : WishGain);
    const auto costOf = [&](Vec2 direction) {
        return Risk(direction, glance.foes) + RunningCost * glm::length(direction) -
               glm::dot(direction, wish + _direction * SteadinessGain);
    };
    Vec2 best(0);
    float lowestCost = costOf(best);
    for (int i = 0; i < Directions; ++i) {
        const Vec2 direction = Heading(360.0f * static_cast<float>(i) / Directions);
        if (const float cost = costOf(direction); cost < lowestCost)
            std::tie(best, lowestCost) = std::pair(direction, cost);
    }
    _direction = best;
    return Turned(best, Heading(_random.Range(-ThumbErrorDegrees, ThumbErrorDegrees)));
}

bool Fighter::IsStalled(const Glance& glance) {
    float health = 0;
    for (const Foe& foe : glance.foes) health += foe.health;
    // A hit, a kill or a new wave all count as the fight going on.
    if (health != _foesHealth) std::tie(_foesHealth, _lastProgress) = std::pair(health, glance.time);
    return glance.time - _lastProgress > StalledSeconds;
}

Vec2 Fighter::Wish(const Glance& glance, bool isStalled) const {
    const auto away = [&](Vec2 place) { return glm::distance(place, _scene.HeroPlace()); };
    if (!glance.healPickups.empty() && _scene.HeroHealthShare() < HurtHealthShare)
        return _floor.WayTo(std::ranges::min(glance.healPickups, {}, away));
    if (glance.hasTarget && !isStalled) return Vec2(0);
    return _floor.WayTo(std::ranges::min(glance.foes, {}, [&](const Foe& foe) { return away(foe.place); }).place);
}

float Fighter::Risk(Vec2 direction, std::vector<Foe> foes) const {
    const Vec2 step = direction * _scene.hero->movement()->speed().Value() * ImaginedStepSeconds;
    Vec2 hero = _scene.HeroPlace();
    float risk = 0;
    float weight = 1;
    for (int i = 0; i < ImaginedSteps; ++i, weight *= Foresight) {
        if (_floor.RoomAt(hero + step) >= std::min(_floor.RoomAt(hero), 0.0f)) {
            hero += step;
        } else {
            risk += weight * WallCost;
        }
        for (Foe& foe : foes) {
            Chase(foe, hero);
            risk += weight * ThreatOf(foe, hero);
        }
    }
    return risk + CorneredCost * (1 - Clamp01(_floor.RoomAt(hero) / OpenRoom));
}

}  // namespace Playtest
