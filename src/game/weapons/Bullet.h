#pragma once

#include "game/weapons/BulletBase.h"

namespace GameCore {

/// Homes in on its target, then flies straight on until its projectiles are used up or it has gone too far.
class Bullet : public BulletBase {
public:
    void Describe(Fields& fields) override;
    void TakeItem() override;
    void ReturnItem() override;

protected:
    virtual void OnShootStart(Ref<SceneObject> /*target*/) {}
    virtual void OnShootEnd() {}

    void OnHit() override { _isHit = true; }
    void OnShootToTarget(Ref<SceneObject> target) override;

private:
    Routine Fly(Ref<SceneObject> target);
    bool ShouldHomeOn(const Ref<SceneObject>& target) const;
    /// True when the bullet has got there.
    bool HomeOn(const Vec3& point);
    bool IsUsedUp();
    void ShootEnd();

    float _projectileSpeed = 0;
    float _projectileRotateSpeed = 0;
    float _minDistanceToLookAt = 0.1f;
    float _maxDistance = 0;
    bool _isHit = false;
    RoutineHandle _shootRoutine;
};

/// A bullet whose projectiles fan out to both sides as it flies.
class ShotgunBullet : public Bullet {
public:
    void Describe(Fields& fields) override;

protected:
    void OnShootStart(Ref<SceneObject> target) override;
    void OnShootEnd() override { _spreadRoutine.Stop(); }

private:
    Routine Spread();

    float _spreadSpeed = 0;
    RoutineHandle _spreadRoutine;
};

}  // namespace GameCore
