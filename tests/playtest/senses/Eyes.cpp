/*
 * Gives the fighter a delayed picture of the battle. Each Look stores a fresh glance in a queue,
 * drops those that a later one has replaced, and returns the oldest left with its foes moved along
 * their last velocity. Only foe places are carried forward; pickups, wind-ups and the target flag
 * stay as they were seen.
 */
#include "tests/playtest/senses/Eyes.h"

#include "engine/navigation/CrowdAgent.h"
#include "engine/physics/Collider.h"
#include "game/boss/HealBonusView.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/enemies/AIMovementModule.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyAttackModule.h"
#include "game/rooms/RoomView.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"

namespace Playtest {
namespace {

Foe FoeOf(Ref<Enemy> enemy, float heroRadius) {
    const Ref<AIMovementModule> movement = enemy->movementModule();
    Foe foe{PlaceOf(enemy), FromAbove(movement->agent()->Velocity()), movement->speed().Value(), heroRadius,
            false,          enemy->healthModule()->amount()};
    if (const auto attack = enemy->GetObject()->FindInChildren<EnemyAttack>()) {
        // Reach starts as the hero's radius, so adding the attack's gives the distance between the
        // two middles at which they touch.
        foe.reach += attack->collider()->Radius();
        foe.isWindingUp = attack->isAttacking() && enemy->attackModule()->currentState() != EnemyAttackStates::Attacked;
    }
    return foe;
}

}  // namespace

Glance Eyes::Look() {
    // Glances are taken at intervals, and the player keeps to its choice until the next. That is part of the delay.
    constexpr float SinkInSeconds = ReactionSeconds * 0.75f;
    // At time 0.3 with glances from 0, 0.1, 0.2 and 0.3, the limit is 0.1125, so the one from 0.1
    // is used.
    _glances.push_back(Now());
    while (_glances.size() > 1 && _glances[1].time <= Time::Now() - SinkInSeconds) _glances.pop_front();

    Glance seen = _glances.front();
    // The cap matters after a break between looks, when the oldest glance can be many seconds old.
    const float age = std::min(static_cast<float>(Time::Now() - seen.time), ReactionSeconds);
    for (Foe& foe : seen.foes) foe.place += foe.velocity * age;
    return seen;
}

Glance Eyes::Now() const {
    Glance glance{.time = Time::Now()};
    const float heroRadius = _scene.HeroRadius();
    for (const Ref<Enemy>& enemy : _scene.LivingEnemies()) glance.foes.push_back(FoeOf(enemy, heroRadius));
    for (const auto& pickup : SceneReader::ShownIn<HealBonusView>(_scene.HeroRoom()))
        glance.healPickups.push_back(PlaceOf(pickup));
    const Ref<Weapon> weapon = _scene.hero->weaponModule()->currentWeapon();
    glance.hasTarget = weapon && !weapon->GetAvailableShootTargets().empty();
    return glance;
}

}  // namespace Playtest
