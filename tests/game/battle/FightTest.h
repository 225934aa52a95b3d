#pragma once

#include "engine/input/Input.h"
#include "game/battle/BattleManager.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/EnemyStateMachine.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"
#include "tests/game/battle/Arena.h"
#include "tests/support/GameTest.h"

namespace Testing {

using namespace GameCore;

/// The shipped scene and templates, in a battle of the test's own making.
class FightTest : public GameTest {
protected:
    /// Boots into the arena, with the hero in its middle. The battle waits for Begin.
    void Enter(const std::string& waves, const std::string& roomTemplate = "templates/rooms/battle") {
        UseArena(waves, roomTemplate);
        Boot();
        hero = Resolve<PlayerView>();
        heroHealth = hero->healthModule();
        battle = Resolve<BattleManager>();
        spawner = Resolve<EnemySpawner>();
        hero->GetObject()->SetPosition(Vec3(0));
    }

    /// The nudge of the stick that starts a level.
    void Begin() {
        Run::Get<Input>().SetKey(Key::Up, true);
        RunUntil([this] { return battle->isStarted() || battle->isEnded(); }, 1);
        Run::Get<Input>().SetKey(Key::Up, false);
    }

    /// Begins a battle against one enemy with the hero's weapon silent, and waits until the enemy is in the fight.
    Ref<Enemy> Duel(const std::string& id, const std::string& roomTemplate = "templates/rooms/battle") {
        Enter(Wave({{id, 1}}), roomTemplate);
        HoldFire();
        Begin();
        return AwaitArrival(spawner->spawnedEnemy().at(0));
    }

    Ref<Enemy> AwaitArrival(Ref<Enemy> enemy) {
        EXPECT_TRUE(RunUntil([&] { return IsShown(enemy) && !enemy->becomeTargetBlocker.isBlocked(); }));
        return enemy;
    }

    Ref<Weapon> weapon() const { return hero->weaponModule()->currentWeapon(); }
    void HoldFire() { weapon()->BlockShooting(&listener); }
    void OpenFire() { weapon()->UnblockShooting(&listener); }
    void MakeHeroTough() { heroHealth->SetHealthMaxAndCurrent(100'000); }

    static void Kill(Ref<Enemy> enemy) { enemy->healthModule()->Damage(enemy->healthModule()->amount()); }
    static bool IsShown(Ref<Component> component) { return component->GetObject()->IsActiveInHierarchy(); }
    static Vec3 PlaceOf(Ref<Component> component) { return component->GetObject()->Position(); }
    static Ref<EnemyConfig> ConfigOf(const std::string& id) {
        return Run::Get<Assets>().Load<EnemyConfig>("configs/enemies/" + id);
    }

    template <class T>
    static Ref<T> PartOf(Ref<Enemy> enemy) {
        return enemy->GetObject()->FindInChildren<T>();
    }
    template <class State>
    static bool IsIn(Ref<Enemy> enemy) {
        return PartOf<State>(enemy)->isEntered();
    }

    Ref<PlayerView> hero;
    Ref<HealthModule> heroHealth;
    Ref<BattleManager> battle;
    Ref<EnemySpawner> spawner;
};

}  // namespace Testing
