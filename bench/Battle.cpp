/*
 * Sets up a battle in a run of its own and steps it frame by frame, so that a benchmark can time
 * the frames and then ask whether the fight was the intended one. The constructor boots the game,
 * raises the health of hero and enemies and plays the warm-up. After that StartWatching takes the
 * baselines, PlayFrame advances the game and samples the enemies' states, and Fault judges the
 * totals. Shots and samples count from the latest StartWatching, so it must come before the
 * measured frames.
 */
#include "bench/Battle.h"

#include "engine/assets/Assets.h"
#include "engine/device/Folders.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/loading/SceneChanger.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/enemies/EnemyStateMachine.h"
#include "game/enemies/EnemyStates.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"
#include "tests/game/battle/Arena.h"

namespace Bench {
namespace {

using namespace GameCore;

constexpr int WarmUpFrames = 900;
constexpr int FramesPerSide = 60;
constexpr float EndlessHealth = 1e6f;
/// Of the enemy-seconds that are measured, those in which an enemy follows or attacks the hero.
constexpr double LeastChasingShare = 0.9;

// Looks in the container of the current scene, so a scene must be loaded first.
template <class T>
Ref<T> Resolve() {
    return Run::Get<Scenes>().SceneContainer()->Resolve<T>();
}

/// Mostly the swarm, with a few of every other common kind.
std::string CrowdOf(int enemies) {
    // The division rounds down and the slimes take up the remainder, so the counts add up to the
    // number asked for: 35 gives a tenth of 3, hence 20 slimes, 6 imps, 6 cinderlings and 3
    // brutes.
    const int tenth = enemies / 10;
    return Testing::Wave(
        {{"slime", enemies - 5 * tenth}, {"imp", 2 * tenth}, {"cinderling", 2 * tenth}, {"brute", tenth}});
}

const TheSignal<>& ShotOf(const PlayerView& hero) {
    return hero.weaponModule()->currentWeapon()->shot;
}

}  // namespace

void BootToMenu() {
    Run::Get<Assets>().CheckAll();
    Run::Get<Scenes>().LoadNow("BootScene");
    while (SceneChanger::instance().onLoaderHiden.dispatchCount() == 0) Run::Current().Frame(Time::Step);
}

Battle::Battle(int enemies)
    : _enemies(enemies), _run({ShippedAssetsFolder(), _saves.Path(), Seed, "Settings/ProjectContext"}) {
    Testing::UseArena(CrowdOf(enemies));
    BootToMenu();
    _hero = Resolve<PlayerView>();
    _spawner = Resolve<EnemySpawner>();
    _hero->healthModule()->SetHealthMaxAndCurrent(EndlessHealth);
    // Reaches only enemies that spawn from here on, so it must be in place before the warm-up
    // frames.
    _spawner->spawned.On(_hero.Get(),
                         [](Ref<Enemy> enemy) { enemy->healthModule()->SetHealthMaxAndCurrent(EndlessHealth); });
    for (int frame = 0; frame < WarmUpFrames; ++frame) PlayFrame();
}

void Battle::PlayFrame() {
    constexpr Key Sides[] = {Key::Up, Key::Right, Key::Down, Key::Left};
    // One key is held for 60 frames, then the next, and a round takes 240: at frame 130, 130 / 60
    // is 2, which holds Down.
    const Key held = Sides[Time::FrameCount() / FramesPerSide % std::ssize(Sides)];
    for (const Key key : Sides) Run::Get<Input>().SetKey(key, key == held);
    Run::Current().Frame(Time::Step);
    // No enemies are listed until StartWatching, so the warm-up takes no samples.
    if (!_minds.empty() && Time::FrameCount() % FramesPerSide == 0) Sample();
}

void Battle::StartWatching() {
    _shotsBefore = ShotOf(*_hero).dispatchCount();
    _minds.clear();
    for (const Ref<Enemy>& enemy : _spawner->spawnedEnemy())
        _minds.push_back(enemy->GetObject()->FindInChildren<EnemyStateMachine>());
    _samples = _chasing = 0;
}

void Battle::Sample() {
    for (const Ref<EnemyStateMachine>& mind : _minds) {
        // An enemy that is gone still counts as a sample, but not as a chasing one, so losses
        // lower the share.
        const EnemyState* state = mind ? mind->currentState().Get() : nullptr;
        ++_samples;
        if (dynamic_cast<const EnemyFollowPlayerState*>(state) || dynamic_cast<const EnemyAttackState*>(state))
            ++_chasing;
    }
}

int Battle::Shots() const {
    return ShotOf(*_hero).dispatchCount() - _shotsBefore;
}

double Battle::ChasingShare() const {
    // Without a sample the share is 0, which Fault reports as too little chasing.
    return _samples == 0 ? 0 : static_cast<double>(_chasing) / _samples;
}

std::string Battle::Fault() const {
    if (Log::ErrorCount() > 0) return "an error was logged";
    if (_hero->healthModule()->isDead()) return "the hero died";
    if (Shots() == 0) return "the weapon never fired";
    const auto alive = std::ranges::count_if(_minds, [](const Ref<EnemyStateMachine>& mind) {
        return mind && !mind->enemy()->isDead() && mind->GetObject()->IsActiveInHierarchy();
    });
    // The first count covers the enemies listed by StartWatching; the second also catches any that
    // the spawner added or dropped since.
    if (alive != _enemies || std::ssize(_spawner->spawnedEnemy()) != _enemies)
        return fmt::format("{} of {} enemies lived on", alive, _enemies);
    if (ChasingShare() < LeastChasingShare)
        return fmt::format("only {:.0f}% of the enemy-seconds went to the chase", 100 * ChasingShare());
    return {};
}

}  // namespace Bench
