#pragma once

#include "engine/scene/World.h"
#include "tests/playtest/Playtest.h"

namespace Engine {
class Joystick;
}

namespace Vormex {
class BasePopup;
class CurrencyModel;
class PopupStorage;
}  // namespace Vormex

namespace GameCore {
class BattleManager;
class EnemiesStorage;
class Enemy;
class LevelManager;
class LevelStartManager;
class PlayerView;
class RoomView;
class RoomsManager;
}  // namespace GameCore

namespace Playtest {

/// What can be seen of the game scene that is loaded when it is made.
class SceneReader {
public:
    static bool IsGameSceneLoaded();
    SceneReader();

    /// The scene has been replaced; nothing else may be asked then.
    bool IsGone() const { return !level; }
    bool IsLoading() const;
    bool IsInMenu() const;
    bool IsInBattle() const;

    Vec2 HeroPlace() const;
    const Shape& HeroBody() const;
    float HeroRadius() const { return InnerCapsule(HeroBody()).radius; }
    /// From 0 to 1.
    float HeroHealthShare() const;
    bool CanHeroMove() const;
    /// The room that the hero is in; between two rooms that is still the one that has ended.
    Ref<RoomView> HeroRoom() const;
    std::vector<Ref<Enemy>> LivingEnemies() const;
    std::vector<Ref<BasePopup>> OpenPopups() const;

    /// Those that are switched on.
    template <class T>
    static std::vector<Ref<T>> Shown() {
        return Run::Get<World>().FindAll<T>(Inactive::Skipped);
    }
    template <class T, class Source>
    static std::vector<Ref<T>> ShownIn(const Source& component) {
        return component->GetObject()->template FindAllInChildren<T>(Inactive::Skipped);
    }

    const Ref<LevelManager> level;
    const Ref<RoomsManager> rooms;
    const Ref<BattleManager> battle;
    const Ref<PlayerView> hero;
    const Ref<CurrencyModel> coins;
    const Ref<CurrencyModel> gems;
    const Ref<Joystick> joystick;

private:
    Ref<LevelStartManager> _levelStart;
    Ref<EnemiesStorage> _enemies;
    Ref<PopupStorage> _popups;
};

}  // namespace Playtest
