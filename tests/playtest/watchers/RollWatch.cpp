/*
 * Watches for the frame on which an upgrade popup begins to await a choice, and writes that roll
 * to the stream as one line. The state of the frame before is kept, so that a long wait gives a
 * single line.
 */
#include "tests/playtest/watchers/RollWatch.h"

#include "framework/wallet/CurrencyModel.h"
#include "game/level/LevelConfig.h"
#include "game/level/LevelManager.h"
#include "game/upgrades/SelectUpgradePopUp.h"
#include "game/upgrades/SelectableUpgradeView.h"
#include "tests/playtest/watchers/JsonLine.h"

namespace Playtest {

RollWatch::RollWatch(const SceneReader& scene, int attempt, std::ofstream& out)
    : _scene(scene), _attempt(attempt), _out(out) {}

void RollWatch::Update() {
    const auto rolls = SceneReader::Shown<SelectUpgradePopUp>();
    const auto awaiting = std::ranges::find_if(rolls, [](const auto& roll) { return roll->awaitsChoice(); });
    const bool isAwaiting = awaiting != rolls.end();
    if (isAwaiting && !_wasAwaiting && _out.is_open()) {
        nlohmann::json prices = nlohmann::json::array();
        for (const Ref<SelectableUpgradeView>& card : (*awaiting)->upgradeViews()) prices.push_back(card->price());
        // The list of pairs becomes a JSON object. The counter rises only here, so the rolls
        // written are numbered from 1 without gaps.
        _out << JsonLine({{"attempt", _attempt},
                          {"level", _scene.level->levelIndex()},
                          {"id", _scene.level->levelConfig()->id},
                          {"roll", ++_rolls},
                          {"coins", _scene.coins->amount()},
                          {"prices", prices}})
             << std::endl;
    }
    // Set on every frame, written or not; a frame with no popup awaiting makes ready for the next
    // roll.
    _wasAwaiting = isAwaiting;
}

}  // namespace Playtest
