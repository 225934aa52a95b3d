/*
 * Polls a joystick or the keyboard each frame and raises start, move and stop events from the
 * result. Subclasses supply GetInput, and the base class applies the dead zone, the optional
 * stretching and the blocking by senders. The joystick variant also switches its touch image off
 * while input is blocked.
 */
#include "game/character/InputHandler.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

namespace GameCore {

REGISTER_TYPE(SimpleJoystickDynamicHandler);
REGISTER_TYPE(KeyboardInputHandler);

Ref<Camera> MovementHandler::cam() {
    return Camera::Main();
}

void InputHandler::Describe(Fields& fields) {
    // Without a dead zone, a stick at rest would count as moving.
    fields.Optional("sensitivity", _sensitivity).Within(0.001, 1);
    fields.Optional("maximizeMoveVector", _maximizeMoveVector);
    fields.Optional("inverse", _inverse);
    fields.Optional("inverseAxis", _inverseAxis);
}

void InputHandler::DisableHandle(Identity sender) {
    _blocker.Add(sender);
    onBlockHandle.Dispatch();
    OnDisableHandle();
}

void InputHandler::EnableHandle(Identity sender) {
    _blocker.Remove(sender);
    // With two senders blocking, the first to let go changes nothing, and the hook runs once the
    // second has too.
    if (isHandleEnabled()) OnEnableHandle();
}

float InputHandler::CalculateAxisInput(float axis, float otherAxis) const {
    if (std::abs(axis) <= _sensitivity) return 0;
    // Axes of 0.3 and 0.6 become 0.5 and 1. The check above rules out a zero divisor, as the
    // sensitivity is at least 0.001.
    return axis / std::max(std::abs(axis), std::abs(otherAxis));
}

Vec3 InputHandler::ToGround(float horizontal, float vertical) const {
    const Vec3 input = _inverseAxis ? Vec3(vertical, 0, horizontal) : Vec3(horizontal, 0, vertical);
    return _inverse ? -input : input;
}

void InputHandler::HandleMove() {
    // While blocked, no move events are raised, OnStopMove included. Listeners learn of the block
    // from onBlockHandle.
    if (!isHandleEnabled()) return;

    const Vec3 input = GetInput();
    if (std::abs(input.x) + std::abs(input.y) + std::abs(input.z) < _sensitivity) {
        // The exchange raises the stop only on the first resting frame after a move.
        if (std::exchange(_isMoving, false)) OnStopMove.Raise();
        return;
    }
    // Start comes before the first OnMove of the same frame, so listeners can prepare for it.
    if (!std::exchange(_isMoving, true)) OnStartMove.Raise();
    OnMove.Raise(_maximizeMoveVector ? Maximize(input) : input);
}

Vec3 InputHandler::Maximize(const Vec3& input) const {
    // Each axis is scaled against the other, so the direction is kept while both lie outside the
    // dead zone.
    return {CalculateAxisInput(input.x, input.z), 0, CalculateAxisInput(input.z, input.x)};
}

void SimpleJoystickDynamicHandler::Describe(Fields& fields) {
    InputHandler::Describe(fields);
    fields.Required("dynamicJoystick", _dynamicJoystick);
    fields.Required("raycastTargetImage", _raycastTargetImage);
}

Vec3 SimpleJoystickDynamicHandler::GetInput() const {
    return ToGround(_dynamicJoystick->Horizontal(), _dynamicJoystick->Vertical());
}

void SimpleJoystickDynamicHandler::OnEnableHandle() {
    _raycastTargetImage->touchTarget = true;
}

void SimpleJoystickDynamicHandler::OnDisableHandle() {
    _raycastTargetImage->touchTarget = false;
}

Vec3 KeyboardInputHandler::GetInput() const {
    const Input& input = Run::Get<Input>();
    return ToGround(input.Axis("Horizontal"), input.Axis("Vertical"));
}

}  // namespace GameCore
