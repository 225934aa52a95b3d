/*
 * Keeps a stack of blends, oldest first, and folds it into one shot per update. Update tracks the
 * enabled virtual cameras, pushes a blend when the lead changes, lets AdvanceBlends mix the stack,
 * and has Show place the object. The target's offset from its rest position is left out of the
 * tracking by SteadyPositionOf and added back in Show as shake.
 */
#include "engine/render/CameraRig.h"

#include "engine/scene/World.h"
#include "engine/tween/Ease.h"

namespace Engine {
namespace {

/// The last one of the highest priority.
Ref<VirtualCamera> Leading(const std::vector<Ref<VirtualCamera>>& cameras) {
    Ref<VirtualCamera> leading;
    for (const Ref<VirtualCamera>& camera : cameras) {
        // With >=, the later of two equals wins.
        if (camera->IsEnabled() && (!leading || camera->priority >= leading->priority)) leading = camera;
    }
    return leading;
}

Shot Mixed(const Shot& from, const Shot& to, float share) {
    return {Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share),
            Lerp(from.shakeScale, to.shakeScale, share)};
}

}  // namespace

REGISTER_TYPE(CameraRig);

void CameraRig::Describe(Fields& fields) {
    fields.Optional("target", _target);
}

Vec3 CameraRig::SteadyPositionOf(const SceneObject& object) const {
    if (&object != _target.Get()) return object.Position();
    return object.Parent() ? object.Parent()->TransformPoint(_targetAtRest) : _targetAtRest;
}

void CameraRig::OnBuilt() {
    if (_target) _targetAtRest = _target->LocalPosition();
    // Billboards look at the camera when they are injected, before any virtual camera has had its enable hook.
    const Ref<VirtualCamera> leading = Leading(Run::Get<World>().FindAll<VirtualCamera>(Inactive::Skipped));
    if (!leading) return;
    // Tracks with no time passing, so that the camera has taken its place before its shot is read.
    leading->Track(*this, 0);
    Show(leading->CurrentShot());
}

void CameraRig::OnEnable() {
    Updates::Join(this);
}

void CameraRig::OnDisable() {
    Updates::Leave(this);
    // With no blends left, the next leading camera is cut to and not blended.
    _blends.clear();
}

void CameraRig::Update() {
    for (const Ref<VirtualCamera>& camera : VirtualCamera::Enabled()) camera->Track(*this, Time::Delta());
    const Ref<VirtualCamera> leading = Leading(VirtualCamera::Enabled());
    // Without a leading camera nothing is pushed, and the view stays with the blends it has.
    if (leading && (_blends.empty() || _blends.back().camera != leading)) BlendTo(leading);
    if (!_blends.empty()) Show(AdvanceBlends());
}

void CameraRig::BlendTo(Ref<VirtualCamera> camera) {
    float seconds = 0;
    if (!_blends.empty()) {
        const Ref<VirtualCamera> previous = _blends.back().camera;
        const bool switchedOff = previous && !previous->IsActiveAndEnabled();
        // A camera that was switched off may set the time of its own fading out; otherwise the new
        // camera's time counts.
        seconds = switchedOff ? previous->blendOutTime.value_or(camera->blendTime) : camera->blendTime;
    }
    _blends.push_back({camera, camera->CurrentShot(), seconds});
}

Shot CameraRig::AdvanceBlends() {
    Shot shot = _blends.front().shot;
    for (Blend& blend : _blends) {
        blend.elapsed += Time::Delta();
        // A camera that is gone or switched off keeps its last shot, so the view can still blend
        // away from it.
        if (blend.camera && blend.camera->IsActiveAndEnabled()) blend.shot = blend.camera->CurrentShot();
        // Each blend covers the mix of all before it. Halfway through its time, a second blend
        // shows half of itself and half of the first.
        shot = Mixed(shot, blend.shot, Eased(Ease::InOutSine, blend.Progress()));
    }
    // A finished blend hides all that came before it.
    const auto finished = std::find_if(_blends.rbegin(), _blends.rend(), [](auto& it) { return it.Progress() == 1; });
    // The base of a reverse iterator lies one past its element, so this keeps the last finished
    // blend itself as the new front. There is one to find: the first blend pushed onto an empty
    // stack takes 0 seconds and is finished at once.
    _blends.erase(_blends.begin(), std::prev(finished.base()));
    return shot;
}

void CameraRig::Show(const Shot& shot) {
    const Vec3 shake = _target ? _target->LocalPosition() - _targetAtRest : Vec3(0);
    GetObject()->SetRotation(shot.rotation);
    // The shake is turned by the shot's rotation, so it moves the view along the camera's own
    // axes.
    GetObject()->SetPosition(shot.position + shot.rotation * shake * shot.shakeScale);
}

}  // namespace Engine
