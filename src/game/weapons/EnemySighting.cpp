/*
 * Remembers an enemy's deactivation count from when it was seen, so one switched off and on again
 * since is still stale.
 */
#include "game/weapons/EnemySighting.h"

#include "game/enemies/Enemy.h"

namespace GameCore {

EnemySighting::EnemySighting(Ref<Enemy> seen) : _enemy(seen), _life(seen->GetObject()->Deactivations()) {}

bool EnemySighting::IsStale() const {
    if (!_enemy) return true;
    const SceneObject& body = *_enemy->GetObject();
    return !body.IsActiveInHierarchy() || body.Deactivations() != _life || _enemy->isDead();
}

}  // namespace GameCore
