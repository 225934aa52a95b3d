/*
 * Sums up the progress of the scene in a Stage and calls it stuck when that has stayed the same
 * for the whole of the patience. IsStuck must be asked each frame, since it is what stores the
 * stage and restarts the timer. Describe then words the stored stage together with fresh readings
 * of the scene.
 */
#include "tests/playtest/watchers/StuckWatch.h"

#include "engine/ui/Joystick.h"
#include "framework/popups/BasePopup.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/battle/BattleManager.h"
#include "game/character/HealthModule.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyConfig.h"
#include "game/level/LevelManager.h"
#include "game/rooms/RoomConfig.h"
#include "game/rooms/RoomView.h"
#include "game/rooms/RoomsManager.h"
#include "tests/playtest/senses/Buttons.h"

namespace Playtest {
namespace {

std::string TextOf(Vec2 place) {
    return fmt::format("({:.1f}, {:.1f})", place.x, place.y);
}

}  // namespace

bool StuckWatch::IsStuck() {
    const Stage stage = CurrentStage();
    // The new stage is stored whether or not it differs. A change in either direction restarts the
    // full 120 seconds, so an enemy that heals counts as progress too.
    if (std::exchange(_stage, stage) != stage) _patience.Set(PatienceSeconds);
    return _patience.IsDue();
}

StuckWatch::Stage StuckWatch::CurrentStage() const {
    Stage stage{.isInMenu = _scene.IsInMenu(),
                .hasEnded = _scene.level->isCompleted(),
                .roomsStarted = _scene.rooms->onRoomStarted.dispatchCount(),
                .roomsEnded = _scene.rooms->currentRoomIndex(),
                .wave = _scene.battle->currentWaveIndex(),
                .gems = _scene.gems->amount()};
    // The maximum of an empty range is undefined, so with no enemies the health stays 0.
    if (const auto enemies = _scene.LivingEnemies(); !enemies.empty()) {
        const auto sturdiness = [](const auto& enemy) { return enemy->healthModule()->maxHealthAmount(); };
        // Picks by maximum health but records the current amount: of enemies at 20 of 100 and 50
        // of 50, the first is chosen and 20 is kept. Blows to the others do not restart the
        // patience.
        stage.enemyHealth = std::ranges::max(enemies, {}, sturdiness)->healthModule()->amount();
    }
    return stage;
}

// Room count, wave and end of level come from the stage that IsStuck stored, so call that first.
std::string StuckWatch::Describe() const {
    const Ref<RoomView> room = _scene.HeroRoom();
    std::string text = fmt::format("  loading: {}, in the menu: {}, level ended: {}, time scale: {}\n",
                                   _scene.IsLoading(), _scene.IsInMenu(), _stage.hasEnded, Time::Scale());
    // The wave index counts from 0 and is shown from 1.
    text += fmt::format("  room {}: \"{}\", a {}, ended: {}, in battle: {}, wave: {}\n", _stage.roomsStarted,
                        room->roomConfig()->roomTitle, room->ClassName(), room->isEnded(), _scene.IsInBattle(),
                        _stage.wave + 1);
    // The share is shown as a percentage, so 0.42 reads 42%.
    text += fmt::format("  hero: at {}, health: {:.0f}%, can move: {}, stick in reach: {}, coins: {}\n",
                        TextOf(_scene.HeroPlace()), _scene.HeroHealthShare() * 100, _scene.CanHeroMove(),
                        TouchPointOf(_scene.joystick).has_value(), _scene.coins->amount());
    for (const Ref<Enemy>& enemy : _scene.LivingEnemies()) {
        text += fmt::format("  enemy: {} at {}, health: {}\n", enemy->config()->id, TextOf(PlaceOf(enemy)),
                            enemy->healthModule()->amount());
    }
    for (const Ref<BasePopup>& popup : _scene.OpenPopups()) text += fmt::format("  popup: {}\n", popup->id());
    // Lists the buttons that Touchable lets through, by their path in the scene.
    for (const Ref<Button>& button : Touchable(SceneReader::Shown<Button>()))
        text += fmt::format("  button: {}\n", button->GetObject()->Path());
    return text;
}

}  // namespace Playtest
