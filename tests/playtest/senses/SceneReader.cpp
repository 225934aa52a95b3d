/*
 * Gives the playtest its view of the running game. The constructor looks up the scene's managers,
 * hero, wallets and joystick once, and the methods then ask them for the current state at each
 * call. A reader therefore belongs to the scene it was made in, and IsGameSceneLoaded tells
 * beforehand whether there is a level to read.
 */
#include "tests/playtest/senses/SceneReader.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Joystick.h"
#include "framework/loading/SceneChanger.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/PopupStorage.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/battle/BattleManager.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/character/WalkerMovement.h"
#include "game/enemies/Enemy.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelStartManager.h"
#include "game/rooms/RoomView.h"
#include "game/rooms/RoomsManager.h"

namespace Playtest {
namespace {

template <class T>
Ref<T> Bound() {
    return Run::Get<Scenes>().SceneContainer()->Resolve<T>();
}

}  // namespace

bool SceneReader::IsGameSceneLoaded() {
    return static_cast<bool>(Bound<LevelManager>());
}

SceneReader::SceneReader()
    : level(Bound<LevelManager>()),
      rooms(Bound<RoomsManager>()),
      battle(Bound<BattleManager>()),
      hero(Bound<PlayerView>()),
      coins(Bound<SoftCurrencyModel>()),
      gems(Bound<HardCurrencyModel>()),
      joystick(Run::Get<World>().Find<Joystick>()),
      _levelStart(Bound<LevelStartManager>()),
      _enemies(Bound<EnemiesStorage>()),
      _popups(Bound<PopupStorage>()) {}

bool SceneReader::IsLoading() const {
    return SceneChanger::instance().loaderShown();
}

bool SceneReader::IsInMenu() const {
    // False during loading too, so a false answer alone does not mean that a level is being
    // played.
    return !IsLoading() && !_levelStart->levelStarted();
}

bool SceneReader::IsInBattle() const {
    return battle->isStarted();
}

Vec2 SceneReader::HeroPlace() const {
    return PlaceOf(hero);
}

const Shape& SceneReader::HeroBody() const {
    return hero->GetObject()->Find<Collider>()->WorldShape();
}

float SceneReader::HeroHealthShare() const {
    // From 0 to 1 in the usual case: 30 of 120 gives 0.25.
    return hero->healthModule()->amount() / hero->healthModule()->maxHealthAmount();
}

bool SceneReader::CanHeroMove() const {
    return !hero->movement()->blocker.isBlocked() && !hero->healthModule()->isDead();
}

Ref<RoomView> SceneReader::HeroRoom() const {
    const auto& all = rooms->rooms();
    // Searched from the back: if the first three rooms have started and the fourth has not, this
    // is the third. Before any has started, the current room serves.
    const auto lastStarted = std::find_if(all.rbegin(), all.rend(), [](const auto& room) { return room->isStarted(); });
    return lastStarted != all.rend() ? *lastStarted : rooms->currentRoom();
}

std::vector<Ref<Enemy>> SceneReader::LivingEnemies() const {
    std::vector<Ref<Enemy>> living;
    for (const Ref<Enemy>& enemy : _enemies->items()) {
        // The storage can hold empty, inactive or dead entries; the empty check must come first,
        // as the others use the enemy.
        if (enemy && enemy->GetObject()->IsActiveInHierarchy() && !enemy->isDead()) living.push_back(enemy);
    }
    return living;
}

std::vector<Ref<BasePopup>> SceneReader::OpenPopups() const {
    // A copy, so that dropping the hidden ones leaves the storage's own list as it is.
    std::vector<Ref<BasePopup>> open = _popups->popups();
    std::erase_if(open, [](const auto& popup) { return popup->isHidden(); });
    return open;
}

}  // namespace Playtest
