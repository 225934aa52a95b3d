#pragma once

#include "game/battle/BattleConfig.h"

namespace GameCore {

class BattleLocation;
class WaveManager;

/// Plays the waves of the current room's battle one after another.
class BattleManager : public InjectableMono {
public:
    void Describe(Fields& fields) override;

    Ref<BattleConfig> battleConfig() const { return _battleConfig; }
    Ref<BattleLocation> battleLocation() const;
    /// -1 before the first wave, and past the last one once the battle is won.
    int currentWaveIndex() const { return _currentWaveIndex; }
    bool isStarted() const { return _isStarted; }
    bool isEnded() const { return _isEnded; }

    void SetBattleData(Ref<BattleConfig> config, Ref<BattleLocation> location);
    void StartBattle();
    void StartNextWave();
    void CompleteBattle() { End(completed); }
    void FailBattle() { End(failed); }

    /// This battle's own list: waves that are appended to it never reach the config.
    std::vector<std::shared_ptr<WaveData>> currentWavesData;

    /// Comes after the first wave's `waveStarted`.
    TheSignal<> started;
    TheSignal<> waveStarted;
    TheSignal<> failed;
    TheSignal<> completed;
    TheSignal<> onBattleDataSet;

protected:
    Listeners GetListeners() override;

private:
    void End(TheSignal<>& outcome);

    Ref<WaveManager> _waveManager;
    Ref<BattleConfig> _battleConfig;
    Ref<BattleLocation> _battleLocation;
    int _currentWaveIndex = -1;
    bool _isStarted = false;
    bool _isEnded = false;
};

}  // namespace GameCore
