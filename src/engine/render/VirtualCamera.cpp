/*
 * Keeps a focus point for each virtual camera and turns it into a shot. Track moves the focus
 * towards the point that FocusFor derives from the followed object, and CurrentShot stands back
 * from it along the object's forward axis. Until a first Track has found something to follow, the
 * shot is simply the object's own pose. The enable and disable hooks keep the run's list of
 * enabled cameras.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/CameraRig.h"

namespace Engine {
namespace {

struct VirtualCameras {
    std::vector<Ref<VirtualCamera>> enabled;
};

}  // namespace

REGISTER_TYPE(VirtualCamera);

const std::vector<Ref<VirtualCamera>>& VirtualCamera::Enabled() {
    return Run::Get<VirtualCameras>().enabled;
}

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("follow", follow);
    fields.Optional("followRigTarget", followRigTarget);
    fields.Optional("followOffset", followOffset);
    fields.Optional("distance", distance).AtLeast(0);
    fields.Optional("damping", damping).AtLeast(0);
    // Only compared with the priorities of the other cameras.
    fields.Optional("priority", priority).AnyValue();
    fields.Optional("blendTime", blendTime).AtLeast(0);
    fields.Optional("blendOutTime", blendOutTime);
    fields.Optional("shakeScale", shakeScale).AtLeast(0);
    fields.Optional("anchor", anchor);
    fields.Optional("followWeights", followWeights);
    fields.Optional("minLimits", minLimits);
    fields.Optional("maxLimits", maxLimits);
}

void VirtualCamera::Check(const Checker& check) {
    check.That(glm::all(glm::lessThanEqual(minLimits, maxLimits)), "minLimits must not lie above maxLimits");
    check.That(blendOutTime.value_or(0) >= 0, "blendOutTime must be at least 0");
}

void VirtualCamera::OnEnable() {
    // Without this, a camera enabled again would glide in from the place where it last looked.
    _focus.reset();
    Run::Get<VirtualCameras>().enabled.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Run::Get<VirtualCameras>().enabled, Ref(this));
}

void VirtualCamera::Track(const CameraRig& rig, float seconds) {
    const Ref<SceneObject> followed = !follow && followRigTarget ? rig.Target() : follow;
    // Once what it followed is gone, it goes on looking at the spot.
    if (!followed) return;
    const Vec3 wanted = FocusFor(rig.SteadyPositionOf(*followed));
    // The exponential is the share of the old distance that remains: seconds = damping leaves
    // 0.37, so 63% is covered. Two half steps leave the same share as a whole one, so the frame
    // rate does not change the pace. Zero damping jumps and avoids the division.
    _focus = _focus && damping > 0 ? Lerp(wanted, *_focus, std::exp(-seconds / damping)) : wanted;
}

Vec3 VirtualCamera::FocusFor(const Vec3& followed) const {
    const Vec3 origin = anchor ? anchor->Position() : GetObject()->Position();
    const Quat axes = anchor ? anchor->Rotation() : NoRotation;
    const Vec3 away = glm::conjugate(axes) * (followed - origin);
    // Limits apply after the weights, in the anchor's axes: 8 away with weight 0.5 and limit 3
    // gives 4, cut to 3. The offset comes last, in world axes, and is not limited.
    return origin + axes * glm::clamp(away * followWeights, minLimits, maxLimits) + followOffset;
}

Shot VirtualCamera::CurrentShot() const {
    const SceneObject& object = *GetObject();
    return {_focus ? *_focus - object.Forward() * distance : object.Position(), object.Rotation(), shakeScale};
}

}  // namespace Engine
