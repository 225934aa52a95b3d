/*
 * Converts stick input into a camera-relative velocity and hands it to the Mover. EnterInput
 * remembers the velocity it set, and OnStep compares that with the body's real one to brake motion
 * that input did not cause. The remembered value changes only through EnterInput, so releasing the
 * stick must be reported as zero input.
 */
#include "game/character/SimpleWalkerController.h"

#include "framework/configs/Tuning.h"
#include "framework/scenery/CameraRef.h"
#include "game/Wiring.h"
#include "game/character/Mover.h"

namespace GameCore {

REGISTER_TYPE(SimpleWalkerController);

namespace {
constexpr float RestingSqrSpeed = 0.1f;
}  // namespace

void SimpleWalkerController::Describe(Fields& fields) {
    fields.Optional("gravity", _gravity).Within(-Tuning::HeaviestFall, Tuning::HeaviestFall);
    fields.Required("friction", _friction).Within(0, Tuning::MostPoints);
    // A hero who cannot walk never leaves the first room; at any pace above that, play goes on.
    fields.Required("speed", _speed.StartValue).Positive().AtMost(Tuning::FastestWalk);
}

void SimpleWalkerController::Check(const Checker& check) {
    CheckFound(check, _mover);
}

void SimpleWalkerController::EnterInput(Vec2 input) {
    _movementDirection = CalculateMovementDirection(input);
    _lastVelocity = _movementDirection * movementSpeed();
    _mover->SetVelocity(_lastVelocity);
}

Vec3 SimpleWalkerController::CalculateMovementDirection(Vec2 input) const {
    const Vec3 up = _mover->tr()->Up();
    const SceneObject& camera = *cameraRef->GetObject();
    // Projection removes the camera's tilt, and normalizing restores full length, so a steep view
    // does not slow the walk.
    const Vec3 right = Normalized(ProjectOnPlane(camera.Right(), up));
    const Vec3 forward = Normalized(ProjectOnPlane(camera.Forward(), up));
    const Vec3 direction = right * input.x + forward * input.y;
    // A diagonal of (1, 1) has length 1.41 and is cut to 1, while (0.5, 0) stays as it is and
    // walks at half speed.
    return Length(direction) > 1 ? Normalized(direction) : direction;
}

void SimpleWalkerController::OnStep() {
    const Vec3 velocity = _mover->rig()->velocity;
    // Both sides are squared speeds, so 0.1 means about 0.32 units per second.
    const bool isDrifting = SqrLength(_lastVelocity) < RestingSqrSpeed && SqrLength(velocity) > RestingSqrSpeed;
    if (isDrifting) _mover->SetVelocity(MoveTowards(velocity, Vec3(0), _friction * Time::Step));
}

}  // namespace GameCore
