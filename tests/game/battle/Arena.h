#pragma once

#include "engine/assets/Assets.h"

namespace Testing {

/// One wave in YAML, from pairs of an enemy's id and its amount.
inline std::string Wave(const std::vector<std::pair<std::string, int>>& enemies, float delayBetweenSpawns = 0) {
    std::string entries;
    for (const auto& [id, amount] : enemies)
        entries += fmt::format("{{config: configs/enemies/{}, amount: {}}},", id, amount);
    return fmt::format("{{delayBetweenSpawns: {}, enemiesSpawnData: [{}]}},", delayBetweenSpawns, entries);
}

/// Replaces the game's levels by one that opens with this battle, and has another room after it. Call it before the
/// data is loaded.
inline void UseArena(const std::string& waves, const std::string& roomTemplate = "templates/rooms/battle") {
    Engine::DataFiles& files = Engine::Run::Get<Engine::Assets>().Files();
    files.AddText("Settings/LevelsSettings", "{type: LevelsSettings, levelGroupsList: configs/arenas}");
    files.AddText("configs/arenas", "{type: LevelsGroupConfig, index: 99, items: [configs/arena]}");
    files.AddText("configs/arena", fmt::format(R"(
type: LevelConfig
groupConfig: configs/arenas
id: arena
index: 1
levelLocation: templates/locations/hall
completeReward: 0
failReward: 0
roomConfigs:
  items:
    - {{type: BattleRoomConfig, roomTitle: Arena, roomTemplate: {}, battleConfig: {{wavesData: [{}]}}}}
    - {{type: BattleRoomConfig, roomTitle: Beyond, roomTemplate: templates/rooms/battle, battleConfig: {{wavesData: [{}]}}}}
)",
                                               roomTemplate, waves, Wave({{"slime", 1}})));
}

}  // namespace Testing
