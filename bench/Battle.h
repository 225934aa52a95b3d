#pragma once

#include "engine/core/Run.h"
#include "framework/signals/Signal.h"
#include "tests/support/TemporaryFolder.h"

namespace GameCore {
class Enemy;
class EnemyStateMachine;
class EnemySpawner;
class PlayerView;
}  // namespace GameCore

namespace Bench {

using namespace Engine;

inline constexpr std::uint64_t Seed = 1;

/// Checks the data of the current run and plays from the boot scene until the menu takes touches.
void BootToMenu();

/// A fight on the shipped scene that never ends: the hero runs round a square, so that the crowd never settles, and
/// nobody dies, so that it keeps its size.
class Battle {
public:
    /// Warms up until the whole crowd is out and chasing.
    explicit Battle(int enemies);

    void PlayFrame();
    /// Starts to count what happens in the frames that are measured.
    void StartWatching();
    /// Empty when every enemy lived and kept after the hero since StartWatching, and the weapon fired; else what
    /// went wrong.
    std::string Fault() const;
    int Shots() const;
    /// The share of enemy-seconds since StartWatching in which an enemy was following or attacking the hero.
    double ChasingShare() const;

private:
    void Sample();

    int _enemies;
    Testing::TemporaryFolder _saves;
    Run _run;
    Ref<GameCore::PlayerView> _hero;
    Ref<GameCore::EnemySpawner> _spawner;
    int _shotsBefore = 0;
    /// Asked once a second.
    std::vector<Ref<GameCore::EnemyStateMachine>> _minds;
    int _samples = 0;
    int _chasing = 0;
};

}  // namespace Bench
