#pragma once

#include "game/Game.h"

namespace Vormex {
class ParticlePool;
}  // namespace Vormex

namespace GameCore {

class Enemy;

/// Brings an enemy on stage: a warning on the floor, then a squash and stretch during which it is out of the fight.
class SpawnEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void ApplyEffect(Ref<Enemy> enemy, float scale);

private:
    void Appear(Ref<Enemy> enemy, float scale);

    Ref<ParticlePool> _preSpawnParticle;
    float _preSpawnDelay = 0;
    Ref<ParticlePool> _spawnParticle;
};

}  // namespace GameCore
