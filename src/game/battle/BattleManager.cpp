#include "game/battle/BattleManager.h"

#include "game/battle/BattleLocation.h"
#include "game/battle/WaveManager.h"

namespace GameCore {

REGISTER_TYPE(BattleManager);

void BattleManager::Describe(Fields& fields) {
    fields.Required("waveManager", _waveManager);
}

Ref<BattleLocation> BattleManager::battleLocation() const {
    return _battleLocation;
}

void BattleManager::SetBattleData(Ref<BattleConfig> config, Ref<BattleLocation> location) {
    currentWavesData = config->wavesData;
    _isStarted = false;
    _isEnded = false;
    _currentWaveIndex = -1;
    _battleConfig = config;
    _battleLocation = location;
    onBattleDataSet.Dispatch();
}

void BattleManager::StartBattle() {
    if (_isStarted || currentWavesData.empty()) return;
    _isStarted = true;
    StartNextWave();
    // A battle without enemies is over by now, and nothing would take its music and camera away again.
    if (_isStarted) started.Dispatch();
}

void BattleManager::StartNextWave() {
    const int index = ++_currentWaveIndex;
    if (index >= std::ssize(currentWavesData)) {
        CompleteBattle();
        return;
    }
    _waveManager->StartWave(currentWavesData[static_cast<std::size_t>(index)], index);
    // An empty wave has made way for the next one already.
    if (_currentWaveIndex == index) waveStarted.Dispatch();
}

Listeners BattleManager::GetListeners() {
    return {_waveManager->completed.On(this, &BattleManager::StartNextWave),
            _waveManager->failed.On(this, &BattleManager::FailBattle)};
}

void BattleManager::End(TheSignal<>& outcome) {
    if (!_isStarted) return;
    _isStarted = false;
    _isEnded = true;
    outcome.Dispatch();
}

}  // namespace GameCore
