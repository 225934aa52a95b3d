#pragma once

#include "game/Game.h"

namespace GameCore {

class EnemySpawner;
class PlayerView;
class WaveManager;

/// Watches a running wave, and says when it is won or lost.
class WaveWinCondition : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    void Complete() { completed.Dispatch(); }
    void Fail() { failed.Dispatch(); }

    TheSignal<> completed;
    TheSignal<> failed;

protected:
    virtual void StartListen() = 0;
    virtual void EndListen() = 0;
    Listeners GetListeners() override;

private:
    void OnStartListen();
    void OnEndListen();

    Ref<WaveManager> _waveManager;
    bool _failOnPlayerDeath = true;
    Injected<PlayerView> playerView{this};
};

/// Wins the wave once all of its enemies have come and none is left alive.
class KillAllEnemiesWinCondition : public WaveWinCondition {
public:
    void Describe(Fields& fields) override;

protected:
    void StartListen() override;
    void EndListen() override;

private:
    void OnSpawnStopped();
    void OnEnemyKilled() { TryEnd(); }
    bool TryEnd();

    Ref<EnemySpawner> _enemySpawner;
};

}  // namespace GameCore
