/*
 * Hands out the places where a battle's enemies appear and spreads them by use. BattleLocation
 * gathers the points below its object once, filters them by current activity on each request and
 * picks at random among the least used. A point's count rises in AddEnemy, not when it is picked,
 * so two picks without an AddEnemy between them may return the same point.
 */
#include "game/battle/BattleLocation.h"

#include "framework/helpers/ArrayExtensions.h"
#include "game/enemies/Enemy.h"

namespace GameCore {

REGISTER_TYPE(EnemySpawnPoint);
REGISTER_TYPE(BattleLocation);

void EnemySpawnPoint::Describe(Fields& fields) {
    fields.Required("startPoint", _startPoint);
}

void EnemySpawnPoint::AddEnemy(Ref<Enemy> enemy) {
    SceneObject& body = *enemy->GetObject();
    body.SetParent(_startPoint);
    body.SetLocalPosition(Vec3(0));
    body.SetLocalRotation(NoRotation);
    ++_usageAmount;
}

void BattleLocation::Check(const Checker& check) {
    const Ref<EnemySpawnPoint> point = GetObject()->FindInChildren<EnemySpawnPoint>(Inactive::Skipped);
    check.That(static_cast<bool>(point), "needs at least one active EnemySpawnPoint below it");
}

const std::vector<Ref<EnemySpawnPoint>>& BattleLocation::allSpawnPoints() {
    if (_allSpawnPoints.empty()) _allSpawnPoints = GetObject()->FindAllInChildren<EnemySpawnPoint>();
    return _allSpawnPoints;
}

std::vector<Ref<EnemySpawnPoint>> BattleLocation::availableSpawnPoints() {
    // This copy keeps the erasing below away from the cached list, so a point that is inactive now
    // can be offered again later.
    std::vector<Ref<EnemySpawnPoint>> points = allSpawnPoints();
    std::erase_if(points, [](const auto& point) { return !point || !point->GetObject()->IsActiveInHierarchy(); });
    return points;
}

Ref<EnemySpawnPoint> BattleLocation::GetPoint() {
    const std::vector<Ref<EnemySpawnPoint>> points = availableSpawnPoints();
    int leastUse = std::numeric_limits<int>::max();
    for (const Ref<EnemySpawnPoint>& point : points) leastUse = std::min(leastUse, point->usageAmount());
    // With use counts 2, 1 and 1, leastUse is 1 and the choice falls between the last two.
    return ArrayExtensions::Random(points, [&](const auto& point) { return point->usageAmount() == leastUse; });
}

}  // namespace GameCore
