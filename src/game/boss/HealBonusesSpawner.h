#pragma once

#include "framework/stats/ModifiedValue.h"
#include "game/boss/BossRoomSpawner.h"
#include "game/boss/HealBonusView.h"

namespace GameCore {

/// Keeps putting a healing pickup on the far side of the room, where it waits for a while.
class HealBonusesSpawner : public BossRoomSpawner {
public:
    void Describe(Fields& fields) override;

    ModifiedValue<float>& spawnInterval() { return _spawnInterval; }
    void Spawn() override;

protected:
    void OnBuilt() override { _spawnInterval.SetStartValue(interval()); }
    float NextWait() const override { return _spawnInterval.Value(); }

private:
    MonoPool<HealBonusView> _pool;
    std::vector<Ref<SceneObject>> _points;
    float _delayDisappear = 0;
    float _healAmount = 0;
    Injected<Container> diContainer{this};
    ModifiedValue<float> _spawnInterval;
};

}  // namespace GameCore
