#pragma once

#include "game/Game.h"

namespace GameCore {

class EnemySpawner;
class WaveWinCondition;
struct WaveData;

enum class WaveStatus { None, Playing, Victory, Failure, Ended };

/// Plays one wave at a time, until its win condition calls it won or lost.
class WaveManager : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    WaveStatus waveStatus() const { return _waveStatus; }
    bool isPlaying() const { return _waveStatus == WaveStatus::Playing; }
    const std::shared_ptr<WaveData>& waveData() const { return _waveData; }
    int waveIndex() const { return _waveIndex; }

    void StartWave(std::shared_ptr<WaveData> data, int index);
    void Complete() { End(WaveStatus::Victory, completed); }
    void Fail() { End(WaveStatus::Failure, failed); }

    TheSignal<> started;
    TheSignal<> ended;
    TheSignal<> completed;
    TheSignal<> failed;

protected:
    virtual void OnStartWave() {}
    Listeners GetListeners() override;

private:
    void End(WaveStatus status, TheSignal<>& outcome);

    Ref<WaveWinCondition> _waveWinCondition;
    WaveStatus _waveStatus = WaveStatus::None;
    std::shared_ptr<WaveData> _waveData;
    int _waveIndex = 0;
};

/// Starts the spawner with each wave, and stops it when the wave is lost.
class WaveSpawnStarter : public InjectableMono {
public:
    void Describe(Fields& fields) override;

protected:
    Listeners GetListeners() override;

private:
    Ref<WaveManager> _waveManager;
    Ref<EnemySpawner> _enemySpawner;
};

}  // namespace GameCore
