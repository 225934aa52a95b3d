/*
 * Each late frame compares the target's forward direction with the walker controller's velocity
 * and turns the target part of the way there. Nothing turns while this component's blocker or the
 * movement's own is blocked, or while the character all but stands still. The heading lives in one
 * angle, which Turn writes back as the target's whole local rotation.
 */
#include "game/character/TurnTowardControllerVelocity.h"

#include "game/Wiring.h"
#include "game/character/PlayerView.h"
#include "game/character/SimpleWalkerController.h"
#include "game/character/WalkerMovement.h"

namespace GameCore {

REGISTER_TYPE(TurnTowardControllerVelocity);

namespace {
constexpr float FallOffAngle = 90;
constexpr float FullCircle = 360;
constexpr float SlowestFollowedSpeed = 0.001f;
}  // namespace

void TurnTowardControllerVelocity::Describe(Fields& fields) {
    fields.Required("target", _target);
    fields.Optional("turnSpeed", turnSpeed).AtLeast(0);
    fields.Optional("ignoreControllerMomentum", ignoreControllerMomentum);
}

void TurnTowardControllerVelocity::Check(const Checker& check) {
    CheckFound(check, _playerView);
    check.That(GetObject()->Parent() != nullptr, "needs a parent, about whose up axis it turns");
}

void TurnTowardControllerVelocity::OnEnable() {
    _currentYRotation = EulerAngles(GetObject()->LocalRotation()).y;
    _lastRotation = _target->LocalRotation();
}

void TurnTowardControllerVelocity::OnLateFrame() {
    const Ref<WalkerMovement> movement = _playerView->movement();
    if (blocker.isBlocked() || movement->blocker.isBlocked()) return;

    const Controller& controller = *movement->controller();
    const Vec3 up = GetObject()->Parent()->Up();
    // Speed along the up axis is taken out, so that falling or climbing does not affect the
    // heading.
    const Vec3 velocity =
        ProjectOnPlane(ignoreControllerMomentum ? controller.GetMovementVelocity() : controller.GetVelocity(), up);
    // A velocity near zero has no usable direction to normalize, so the last heading stays.
    if (Length(velocity) < SlowestFollowedSpeed) return;

    const float angle = SignedAngle(_target->Forward(), Normalized(velocity), up);
    // From 90 degrees off upward the turn runs at full turnSpeed, below that in proportion. At 500
    // degrees a second, 45 degrees off gives 250 a second, which is 5 degrees in a frame of 0.02
    // seconds.
    const float step = Clamp01(std::abs(angle) / FallOffAngle) * Time::Delta() * turnSpeed;
    // On a long frame the step can exceed the angle that is left; the clamp then turns by just
    // that angle instead of overshooting.
    Turn(Clamp(angle, -step, step));
}

void TurnTowardControllerVelocity::Turn(float degrees) {
    // Aiming turns the model too; going on from there keeps it from snapping back to an old heading.
    if (_target->LocalRotation() != _lastRotation) _currentYRotation = EulerAngles(_target->LocalRotation()).y;

    // The remainder keeps its sign, so the angle stays between -360 and 360: 350 plus 20 becomes
    // 10, and -350 minus 20 becomes -10.
    _currentYRotation = std::fmod(_currentYRotation + degrees, FullCircle);
    _target->SetLocalRotation(AngleAxis(_currentYRotation, Axis::Up));
    // Read back from the target, so that the next comparison is with what it holds and not with
    // what was computed.
    _lastRotation = _target->LocalRotation();
}

}  // namespace GameCore
