/*
 * Flies a bullet as a routine that starts with each launch. The bullet first homes on its target,
 * then keeps its heading until all its projectiles are used up or it is too far from where it
 * started. ShootEnd closes every flight that runs its course, and its last signal lets the owner
 * take the bullet back. The shotgun variant runs a second routine beside the flight, which spreads
 * the projectiles in the bullet's local space.
 */
#include "game/weapons/Bullet.h"

#include "engine/tween/Tween.h"
#include "framework/configs/Tuning.h"
#include "game/enemies/Enemy.h"
#include "game/weapons/BulletProjectile.h"

namespace GameCore {

REGISTER_TYPE(Bullet);
REGISTER_TYPE(ShotgunBullet);

void Bullet::Describe(Fields& fields) {
    fields.Required("projectileSpeed", _projectileSpeed).Within(Tuning::SlowestFlight, Tuning::FastestShot);
    fields.Required("projectileRotateSpeed", _projectileRotateSpeed).Within(0, Tuning::FastestTurn);
    fields.Optional("minDistanceToLookAt", _minDistanceToLookAt).Within(0, Tuning::FarthestReach);
    fields.Required("maxDistance", _maxDistance).Positive().AtMost(Tuning::FarthestReach);
}

// A bullet that stayed below the weapon would be dragged along by its movements.
void Bullet::TakeItem() {
    GetObject()->SetParent(nullptr);
    Tween::Kill(this);
}

void Bullet::ReturnItem() {
    Tween::Kill(this);
}

void Bullet::OnShootToTarget(Ref<SceneObject> target) {
    _isHit = false;
    if (target) GetObject()->LookAt(target->Position());
    _shootRoutine = StartRoutine(Fly(target));
    OnShootStart(target);
}

Routine Bullet::Fly(Ref<SceneObject> target) {
    SceneObject& body = *GetObject();
    // The limit is the straight distance from here, and it is tested only after homing. With a
    // limit of 20, a target 30 away is still reached, but the bullet then flies no further.
    const Vec3 start = body.Position();

    // Getting there ends the homing too, or the bullet would hang in the air over a target that it cannot hit.
    for (bool hasArrived = false; !hasArrived && ShouldHomeOn(target);) {
        hasArrived = HomeOn(target->Position());
        co_await NextFrame();
    }
    receivedTarget.Dispatch(this);

    while (!IsUsedUp() && Distance(body.Position(), start) <= _maxDistance) {
        body.SetPosition(body.Position() + body.Forward() * (_projectileSpeed * Time::Delta()));
        co_await NextFrame();
    }
    // Physics looks at the last stretch in its next step, and may yet find a hit on it.
    if (!IsUsedUp()) {
        co_await NextStep();
        co_await NextFrame();
    }
    ShootEnd();
}

// The first hit ends homing, so a piercing bullet goes straight on. A target with no Enemy above
// it counts for as long as it is active.
bool Bullet::ShouldHomeOn(const Ref<SceneObject>& target) const {
    if (_isHit || !target || !target->IsActiveInHierarchy()) return false;
    const Ref<Enemy> enemy = target->FindInParents<Enemy>();
    return !enemy || !enemy->isDead();
}

bool Bullet::HomeOn(const Vec3& point) {
    SceneObject& body = *GetObject();
    const float distance = Distance(body.Position(), point);
    // Very close to the point the direction to it means little, so the bullet keeps its rotation.
    if (distance > _minDistanceToLookAt) {
        const Quat look = LookRotation(point - body.Position());
        body.SetRotation(Lerp(body.Rotation(), look, _projectileRotateSpeed * Time::Step));
    }
    const float step = _projectileSpeed * Time::Delta();
    body.SetPosition(MoveTowards(body.Position(), point, step));
    // The distance is from before the move. At speed 20 and a frame of 0.02 the step is 0.4, so a
    // point 0.3 away is reached in this frame.
    return distance <= step;
}

bool Bullet::IsUsedUp() {
    return std::ranges::all_of(projectiles(), [](const auto& projectile) { return projectile->alreadyUsed(); });
}

void Bullet::ShootEnd() {
    _shootRoutine.Stop();
    OnShootEnd();
    // Projectiles that are already used ignore this, so none reports its end twice.
    for (const auto& projectile : projectiles()) projectile->ForceUse();
    endedLifetime.Dispatch(this);
}

void ShotgunBullet::Describe(Fields& fields) {
    Bullet::Describe(fields);
    fields.Required("spreadSpeed", _spreadSpeed).Within(0, Tuning::FastestShot);
}

void ShotgunBullet::OnShootStart(Ref<SceneObject>) {
    // A reused bullet still has its projectiles where the last flight spread them.
    for (const auto& projectile : projectiles()) projectile->GetObject()->SetLocalPosition(Vec3(0));
    _spreadRoutine = StartRoutine(Spread());
}

Routine ShotgunBullet::Spread() {
    const Vec3 step = Axis::Right * (Time::Step * _spreadSpeed);
    const int half = static_cast<int>(projectiles().size()) / 2;
    // The loop has no end of its own and runs until OnShootEnd stops it.
    while (true) {
        co_await NextStep();
        // The first stays on the axis, those up to the middle one go right, and the rest go left.
        for (int index = 0; const auto& projectile : projectiles()) {
            // With five projectiles half is 2, and the lanes are 0, 1, 2, -1 and -2. A higher lane
            // moves faster, which keeps the gaps even.
            const int lane = index <= half ? index : half - index;
            SceneObject& pellet = *projectile->GetObject();
            pellet.SetLocalPosition(pellet.LocalPosition() + step * static_cast<float>(lane));
            ++index;
        }
    }
}

}  // namespace GameCore
