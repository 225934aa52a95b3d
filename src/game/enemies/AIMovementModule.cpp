/*
 * Sends a crowd agent to a point, or after a moving target by way of the Follow routine, and keeps
 * the agent's speed in step with a modifiable value. Each stop is a modifier that multiplies that
 * value by zero, so the value itself tells whether some sender still holds the enemy.
 */
#include "game/enemies/AIMovementModule.h"

namespace GameCore {

REGISTER_TYPE(AIMovementModule);

namespace {
constexpr float RetargetSeconds = 0.05f;
constexpr float StandstillSpeed = 0.01f;
}  // namespace

void BaseAIMovementModule::OnBuilt() {
    _speed.SetStartValue(enemy()->config()->moveSpeed);
}

void AIMovementModule::Describe(Fields& fields) {
    fields.Required("agent", _agent);
}

void AIMovementModule::AssignTarget(Ref<SceneObject> target) {
    _targetPoint = target;
    // The old routine has to end first, or two of them would set destinations side by side.
    _followRoutine.Stop();
    _followRoutine = StartRoutine(Follow());
}

void AIMovementModule::RemoveTarget() {
    _targetPoint = nullptr;
    _followRoutine.Stop();
}

void AIMovementModule::SetTarget(const Vec3& point) {
    // The point is noted even during a stop, so that ContinueMovement has somewhere to send the
    // agent.
    _currentTarget = point;
    if (!_isStopped) _agent->SetDestination(point);
}

void AIMovementModule::StopMovement(Identity sender) {
    _isStopped = true;
    speed().AddModifier(sender, FloatModifier(0, NumericAction::Multiply));
    SetSpeed(0);
    Stop();
}

void AIMovementModule::ContinueMovement(Identity sender) {
    speed().RemoveModifier(sender);
    // The sender's modifier must be gone before this reads the value. With two senders, the first
    // release still leaves a factor of zero and the enemy stays stopped.
    if (!_isStopped || speed().Value() <= StandstillSpeed) return;
    _isStopped = false;
    if (_targetPoint) SetTarget(_currentTarget);
}

Listeners AIMovementModule::GetListeners() {
    return {speed().onChange.On(this, &AIMovementModule::ActualizeSpeed)};
}

void AIMovementModule::OnEnable() {
    BaseAIMovementModule::OnEnable();
    ActualizeSpeed();
}

void AIMovementModule::OnDisable() {
    BaseAIMovementModule::OnDisable();
    RemoveTarget();
    Stop();
}

Routine AIMovementModule::Follow() {
    // Setting a new destination every 0.05 seconds follows a target that moves. The loop ends by
    // itself once the target is gone.
    while (_targetPoint) {
        SetTarget(_targetPoint->Position());
        co_await WaitSeconds(RetargetSeconds);
    }
}

}  // namespace GameCore
