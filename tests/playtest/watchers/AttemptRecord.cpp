/*
 * Gathers the figures of one attempt while its scene lives, and prints them from its own copies
 * and the save files. Update must run each frame; printing asks nothing of the scene.
 */
#include "tests/playtest/watchers/AttemptRecord.h"

#include "engine/storage/SaveFiles.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/level/LevelConfig.h"
#include "game/level/LevelManager.h"
#include "game/rooms/RoomsManager.h"
#include "tests/playtest/watchers/JsonLine.h"

namespace Playtest {

// Copies the strings, so that the balance can be looked up once the model has gone.
AttemptRecord::Account::Account(const CurrencyModel& currency) : key(currency.saveId()), file(currency.savePath()) {}

float AttemptRecord::Account::Saved() const {
    return Run::Get<SaveFiles>().Load(key, file, 0.0f);
}

AttemptRecord::AttemptRecord(const SceneReader& scene, int number)
    : _scene(scene),
      _number(number),
      _level(scene.level->levelIndex()),
      _id(scene.level->levelConfig()->id),
      _coins(*scene.coins),
      _gems(*scene.gems) {}

void AttemptRecord::Update() {
    // Read before the early return, since a completed level returns there and its win must still
    // be noted.
    _isWon = _scene.level->onLevelCompleted.dispatchedAtLeastOnce();
    _rooms = _scene.rooms->currentRoomIndex();
    if (_scene.IsLoading() || _scene.IsInMenu() || _scene.level->isCompleted()) return;
    _seconds += Time::Delta();
    _lowestHealth = std::min(_lowestHealth, _scene.HeroHealthShare());
}

// The id has no quotes in the format because JsonLine adds them.
void AttemptRecord::Print(std::string_view result) const {
    fmt::print(
        R"({{"attempt":{},"level":{},"id":{},"result":"{}","rooms":{},"seconds":{:.1f},"lowest":{:.2f},"soft":{},"hard":{}}})"
        "\n",
        _number, _level, JsonLine(_id), result, _rooms, _seconds, _lowestHealth, _coins.Saved(), _gems.Saved());
    std::fflush(stdout);
}

}  // namespace Playtest
