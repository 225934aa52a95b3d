/*
 * Takes a pickup from the pool at each spawn and places it at the point farthest from the player.
 * Its waits come from a modifiable value that starts at the configured interval.
 */
#include "game/boss/HealBonusesSpawner.h"

#include "framework/configs/Tuning.h"

namespace GameCore {

REGISTER_TYPE(HealBonusesSpawner);

void HealBonusesSpawner::Describe(Fields& fields) {
    BossRoomSpawner::Describe(fields);
    fields.Required("pool", _pool);
    fields.Required("points", _points).NotEmpty();
    fields.Required("delayDisappear", _delayDisappear).Positive().AtMost(Tuning::LongestWait);
    fields.Required("healAmount", _healAmount).Within(0, Tuning::MostPoints);
}

void HealBonusesSpawner::Spawn() {
    _pool.Initialize(diContainer);
    const Ref<HealBonusView> bonus = _pool.Get();
    const Ref<SceneObject> point = FarthestFromPlayer(_points);
    bonus->GetObject()->SetPosition(point->Position());
    bonus->GetObject()->SetRotation(point->Rotation());
    bonus->SetHealAmount(_healAmount);
    // Show comes after placing, so the pickup grows at its new point.
    bonus->Show();
    bonus->HideAfter(_delayDisappear);
}

}  // namespace GameCore
