#include "framework/pointers/TinyBehaviours.h"

namespace Vormex {

REGISTER_TYPE(FollowTarget);
REGISTER_TYPE(AimTarget);

void TinyBehaviourUpdate::Describe(Fields& fields) {
    fields.Required("updateMethod", _updateMethod);
    fields.Optional("unscaledUpdate", _unscaledUpdate);
}

void TinyBehaviourUpdate::OnStep() {
    // Steps only come while time runs, and then scaled and unscaled time are the same.
    if (_updateMethod == UpdateMethod::Step) UpdateSelf(Time::Step);
}

void TinyBehaviourUpdate::TickInFrame(UpdateMethod pass) {
    if (_updateMethod == pass) UpdateSelf(_unscaledUpdate ? Time::UnscaledDelta() : Time::Delta());
}

void FollowTarget::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    // How much of the way it closes a second. Below 0 it keeps up at once, and a frame never closes more than the way.
    fields.Required("speed", speed).AnyValue();
    fields.Optional("offset", offset);
    fields.Optional("target", target);
}

void FollowTarget::Validate() {
    if (target) GetObject()->SetPosition(target->Position() + offset);
}

void FollowTarget::UpdateSelf(float dt) {
    if (!target) return;
    if (speed < 0) return Validate();
    GetObject()->SetPosition(Lerp(GetObject()->Position() - offset, target->Position(), speed * dt) + offset);
}

void AimTarget::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields.Optional("rotationAxes", rotationAxes);
    fields.Optional("target", target);
}

void AimTarget::UpdateSelf(float /*dt*/) {
    if (!target) return;
    const Vec3 angles = EulerAngles(LookRotation(target->Position() - GetObject()->Position()));
    GetObject()->SetRotation(Euler(angles * rotationAxes));
}

}  // namespace Vormex
