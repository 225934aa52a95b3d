/*
 * Ties an enemy's modules together: it hands them out, passes holds on to movement and attack, and
 * turns the health module's death into its own died signal. Its figures come from the config in
 * two steps, the reward in OnBuilt and the health in OnInject, where the enemy also enters the
 * storage. Whether it is dead is asked of the health module, so there is no second flag to keep in
 * step.
 */
#include "game/enemies/Enemy.h"

#include "engine/physics/Collider.h"
#include "framework/animation/AnimatorLinker.h"
#include "framework/configs/Tuning.h"
#include "game/Wiring.h"
#include "game/character/HealthModule.h"
#include "game/enemies/AIMovementModule.h"
#include "game/enemies/EnemyAttackModule.h"
#include "game/enemies/SpecialEffectsModule.h"

namespace GameCore {

REGISTER_TYPE(Enemy);

Ref<Enemy> Enemy::Of(const Collider& collider) {
    return collider.GetObject()->Find<Enemy>();
}

void Enemy::Describe(Fields& fields) {
    fields.Required("visible", _visible);
    fields.Required("shootPoint", _shootPoint);
    fields.Required("centerPoint", _centerPoint);
    fields.Required("config", _config);
    fields.Required("healthModule", _healthModule);
    fields.Required("movementModule", _movementModule);
    fields.Required("enemyAttackModule", _enemyAttackModule);
    fields.Required("animatorLinker", _animatorLinker);
    fields.Optional("returnToPoolDelay", _returnToPoolDelay).Within(0, Tuning::LongestWait);
}

void Enemy::Check(const Checker& check) {
    CheckFound(check, _specialEffectsModule);
    CheckOneCollider(check, *this);
    check.That(_visible.Get() != GetObject(), "its visible must be a child, since hits and death move and scale it");
}

Ref<HealthModule> Enemy::healthModule() const {
    return _healthModule;
}

Ref<AIMovementModule> Enemy::movementModule() const {
    return _movementModule;
}

Ref<EnemyAttackModule> Enemy::attackModule() const {
    return _enemyAttackModule;
}

Ref<SpecialEffectsModule> Enemy::specialEffectsModule() const {
    return _specialEffectsModule;
}

Ref<Animator> Enemy::animator() const {
    return _animatorLinker->animator();
}

bool Enemy::isDead() const {
    return _healthModule->isDead();
}

// Both modules keep the hold under the sender, so Release must be called with the same one or the
// enemy stays held.
void Enemy::Hold(Identity sender) {
    _movementModule->StopMovement(sender);
    _enemyAttackModule->Block(sender);
}

// Other senders' holds remain: the enemy walks again only when no stop is left on its speed.
void Enemy::Release(Identity sender) {
    _movementModule->ContinueMovement(sender);
    _enemyAttackModule->Unblock(sender);
}

void Enemy::ReturnItem() {
    // Reviving on return keeps the death from carrying over into the enemy's next use.
    _healthModule->Revive();
}

void Enemy::OnBuilt() {
    _scReward.SetStartValue(_config->scReward);
}

void Enemy::OnInject() {
    // Health is set before the enemy enters the storage, so whoever finds it there sees the
    // configured points.
    _healthModule->SetHealthMaxAndCurrent(_config->maxHealth);
    enemiesStorage->Add(this);
}

Listeners Enemy::GetListeners() {
    // The signal carries the enemy itself, so one listener can serve many enemies and still know
    // which one died.
    return {_healthModule->onDie.On(this, [this] { died.Dispatch(this); })};
}

}  // namespace GameCore
