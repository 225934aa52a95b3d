#pragma once

#include "engine/navigation/CrowdAgent.h"
#include "game/enemies/EnemyModule.h"

namespace GameCore {

/// An enemy's speed, and the stops that senders put on it.
class BaseAIMovementModule : public EnemyModule {
public:
    ModifiedValue<float>& speed() { return _speed; }

    virtual void StopMovement(Identity sender) = 0;
    /// The enemy walks on when the last sender has called this.
    virtual void ContinueMovement(Identity sender) = 0;

protected:
    void OnBuilt() override;

private:
    ModifiedValue<float> _speed;
};

/// Walks an enemy through the crowd, to a point or after a target.
class AIMovementModule : public BaseAIMovementModule {
public:
    void Describe(Fields& fields) override;

    Ref<CrowdAgent> agent() const { return _agent; }

    void AssignTarget(Ref<SceneObject> target);
    void RemoveTarget();
    void SetTarget(const Vec3& point);

    void ActualizeSpeed() { SetSpeed(speed().Value()); }
    void SetSpeed(float value) { _agent->speed = std::max(value, 0.0f); }

    void StopMovement(Identity sender) override;
    void ContinueMovement(Identity sender) override;
    void Stop() { _agent->Stop(); }
    /// The agent needs no word to go on: its next destination sets it off.
    void Continue() {}

protected:
    Listeners GetListeners() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Follow();

    Ref<CrowdAgent> _agent;
    Ref<SceneObject> _targetPoint;
    Vec3 _currentTarget{0};
    bool _isStopped = false;
    RoutineHandle _followRoutine;
};

}  // namespace GameCore
