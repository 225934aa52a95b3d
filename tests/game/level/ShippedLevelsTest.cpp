#include <set>

#include "game/battle/BattleConfig.h"
#include "game/enemies/EnemyConfig.h"
#include "game/level/LevelConfig.h"
#include "game/rooms/BattleRoom.h"
#include "tests/support/GameTest.h"

namespace GameCore {
namespace {

using ShippedLevels = Testing::GameTest;

/// What the start-up check cannot see: a room that would waste a choice under the loading screen, a roll with no room
/// after it, a boss met twice in one level, a show-off that starts a battle behind the camera's back, and two levels
/// that would share a save.
TEST_F(ShippedLevels, KeepTheRulesThatTheStartCheckCannotSee) {
    const auto& levels = LevelsSettings::data()->levelGroupsList->items;
    ASSERT_FALSE(levels.empty());
    std::set<int> indices;
    std::set<std::string> ids;
    for (const Ref<LevelConfig>& level : levels) {
        SCOPED_TRACE(level->id);
        EXPECT_TRUE(indices.insert(level->index).second);
        EXPECT_TRUE(ids.insert(level->id).second);
        const auto& rooms = level->roomConfigs->items;
        ASSERT_FALSE(rooms.empty());
        const auto battle = [&](std::size_t at) { return rooms.at(at).As<BattleRoomConfig>(); };
        if (const Ref<BattleRoomConfig> first = battle(0)) {
            EXPECT_FALSE(first->startByZone || first->roomEffectsConfig) << "a choice in the first room";
        }
        if (const Ref<BattleRoomConfig> last = battle(rooms.size() - 1)) {
            EXPECT_FALSE(last->selectUpgrades) << "a roll in the last room";
        }
        std::set<std::string> bosses;
        for (std::size_t at = 0; at < rooms.size(); ++at) {
            SCOPED_TRACE(rooms[at]->roomTitle);
            if (rooms[at]->specialRoom) {
                ASSERT_GE(at, 4u) << "a special room is shown off only from the fifth place on";
                const Ref<BattleRoomConfig> held = battle(at - 3);
                EXPECT_TRUE(!held || held->startByZone || held->roomEffectsConfig)
                    << "a battle starts during a show-off";
            }
            const Ref<BattleRoomConfig> room = battle(at);
            if (!room || room->type != RoomType::Boss) continue;
            for (const auto& wave : room->battleConfig->wavesData) {
                for (const EnemiesSpawnData& spawn : wave->enemiesSpawnData) {
                    EXPECT_TRUE(bosses.insert(spawn.config->id).second) << "a boss met twice";
                }
            }
        }
    }
}

}  // namespace
}  // namespace GameCore
