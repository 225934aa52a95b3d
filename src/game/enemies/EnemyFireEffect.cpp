/*
 * Burns one enemy until the time runs out or the enemy dies. ApplyToEnemy attaches the flames,
 * registers the effect and starts the damage routine; the timer and the enemy's onDie both lead to
 * Remove, which undoes all this and returns the effect to its pool.
 */
#include "game/enemies/EnemyFireEffect.h"

#include "game/character/HealthModule.h"
#include "game/enemies/SpecialEffectsModule.h"

namespace GameCore {

REGISTER_TYPE(EnemyFireEffect);

namespace {
constexpr float DamagePerTick = 1;
}  // namespace

void EnemyFireEffect::Describe(Fields& fields) {
    fields.Required("damageInterval", _damageInterval).Positive();
    fields.Required("duration", _duration).Positive();
    fields.Required("fireVfxPool", _fireVfxPool);
}

void EnemyFireEffect::ApplyToEnemy(Ref<Enemy> enemy) {
    if (!enemy || enemy->isDead() || enemy->specialEffectsModule()->hasSomeEffect()) {
        pool->Return(this);
        return;
    }
    _enemy = enemy;
    _flames = _fireVfxPool.Get();
    _flames->GetObject()->SetParent(enemy->centerPoint(), Keep::LocalPose);
    _flames->system()->Play();

    enemy->specialEffectsModule()->ApplyEffect(this);
    _removalTimer = Tween::DelayedCall(this, _duration, [this] { Remove(); });
    enemy->healthModule()->onDie.On(this, &EnemyFireEffect::Remove);
    _damageRoutine = StartRoutine(Burn());
}

Routine EnemyFireEffect::Burn() {
    while (_enemy && !_enemy->isDead()) {
        // Damage comes before the wait, so the first point is lost at once: an interval of 1 and a
        // duration of 2.5 take three points, at 0, 1 and 2 seconds.
        _enemy->healthModule()->Damage(DamagePerTick);
        co_await WaitSeconds(_damageInterval);
    }
}

void EnemyFireEffect::Remove() {
    _removalTimer.Kill();
    _damageRoutine.Stop();
    // _enemy is emptied first, which also makes the condition of Burn's loop false.
    if (const Ref<Enemy> enemy = std::exchange(_enemy, nullptr)) {
        enemy->healthModule()->onDie.Off(this, &EnemyFireEffect::Remove);
        enemy->specialEffectsModule()->RemoveEffect(this);
    }
    if (_flames) _fireVfxPool.Return(std::exchange(_flames, nullptr));
    pool->Return(this);
}

}  // namespace GameCore
