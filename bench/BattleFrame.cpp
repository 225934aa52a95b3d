// One whole frame of a battle on the shipped scene, without the drawing. The budget is 0.5 ms with 30 enemies and
// 4 ms with 300.

#include <benchmark/benchmark.h>

#include "engine/device/Folders.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/loading/SceneChanger.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"
#include "tests/game/battle/Arena.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace GameCore;

constexpr std::uint64_t Seed = 1;
constexpr int WarmUpFrames = 900;
constexpr int FramesPerSide = 60;
/// Nobody dies, so that the crowd keeps its size.
constexpr float EndlessHealth = 1e6f;

template <class T>
Ref<T> Resolve() {
    return Run::Get<Scenes>().SceneContainer()->Resolve<T>();
}

/// Mostly the swarm, with a few of every other common kind.
std::string CrowdOf(int enemies) {
    const int tenth = enemies / 10;
    return Testing::Wave(
        {{"slime", enemies - 5 * tenth}, {"imp", 2 * tenth}, {"cinderling", 2 * tenth}, {"brute", tenth}});
}

void Boot() {
    Run::Get<Assets>().CheckAll();
    Run::Get<Scenes>().LoadNow("BootScene");
    while (SceneChanger::instance().onLoaderHiden.dispatchCount() == 0) Run::Current().Frame(Time::Step);
}

/// The hero runs round a square, so that the crowd never settles.
void PlayFrame() {
    constexpr Key Sides[] = {Key::Up, Key::Right, Key::Down, Key::Left};
    const Key held = Sides[Time::FrameCount() / FramesPerSide % std::ssize(Sides)];
    for (const Key key : Sides) Run::Get<Input>().SetKey(key, key == held);
    Run::Current().Frame(Time::Step);
}

void BattleFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    const Testing::TemporaryFolder saves;
    const Run run({ShippedAssetsFolder(), saves.Path(), Seed, "Settings/ProjectContext"});
    Testing::UseArena(CrowdOf(enemies));
    Boot();

    const Ref<PlayerView> hero = Resolve<PlayerView>();
    const Ref<EnemySpawner> spawner = Resolve<EnemySpawner>();
    hero->healthModule()->SetHealthMaxAndCurrent(EndlessHealth);
    spawner->spawned.On(hero.Get(),
                        [](Ref<Enemy> enemy) { enemy->healthModule()->SetHealthMaxAndCurrent(EndlessHealth); });
    for (int frame = 0; frame < WarmUpFrames; ++frame) PlayFrame();

    const TheSignal<>& shot = hero->weaponModule()->currentWeapon()->shot;
    for (auto _ : state) PlayFrame();

    const bool wasAFight = std::ssize(spawner->spawnedEnemy()) == enemies && shot.dispatchCount() > 0 &&
                           !hero->healthModule()->isDead() && Log::ErrorCount() == 0;
    if (!wasAFight) state.SkipWithError("the battle did not go on as it should");
}

// Half a minute of play: the same frames in every run.
BENCHMARK(BattleFrame)->Arg(30)->Arg(300)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
