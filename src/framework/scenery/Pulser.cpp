/*
 * Keeps one scale for a whole list of targets. A punch raises it and each frame lowers it, both
 * through SetScale, which clamps the value and writes it to the targets.
 */
#include "framework/scenery/Pulser.h"

namespace Vormex {

REGISTER_TYPE(Pulser);

void TargetsAnimationModule::Describe(Fields& fields) {
    AnimationModule::Describe(fields);
    fields.Optional("selfTarget", _selfTarget);
    fields.Optional("targets", _targets);
}

const std::vector<Ref<SceneObject>>& TargetsAnimationModule::transforms() {
    // A filled list is kept, so later changes to _targets would not reach it; an empty one is
    // gathered again at the next call.
    if (_transforms.empty()) {
        _transforms = _targets;
        if (_selfTarget) _transforms.push_back(GetObject());
    }
    return _transforms;
}

void Pulser::Describe(Fields& fields) {
    TargetsAnimationModule::Describe(fields);
    fields.Required("zoomDelta", _zoomDelta).AtLeast(0);
    fields.Required("zoomOutSpeed", _zoomOutSpeed).AtLeast(0);
    fields.Required("maxScale", _maxScale).AtLeast(1);
    fields.Optional("customAxis", _customAxis);
    fields.Optional("scaleAxis", _scaleAxis);
    fields.Optional("isIndependentTweensUpdate", isIndependentTweensUpdate);
}

void Pulser::OnFrame() {
    // At a zoomOutSpeed of 0.5, a scale of 1.2 is back at 1 after 0.4 seconds.
    SetScale(_currentScale - _zoomOutSpeed * (isIndependentTweensUpdate ? Time::UnscaledDelta() : Time::Delta()));
}

void Pulser::SetScale(float scale) {
    _currentScale = Clamp(scale, 1, _maxScale);
    const Vec3 perAxis = ScalePerAxis();
    for (const Ref<SceneObject>& target : transforms()) {
        // The comparison spares a write in each frame while the scale rests at 1.
        if (target && target->LocalScale() != perAxis) target->SetLocalScale(perAxis);
    }
}

Vec3 Pulser::ScalePerAxis() const {
    if (!_customAxis) return Vec3(_currentScale);
    // A weight of 0 holds its axis at 1 instead of flattening it: at scale 1.2, weights of 1 and 0
    // give 1.2 and 1.
    const auto weighted = [this](float weight) { return weight * _currentScale + (weight > 0 ? 0.0f : 1.0f); };
    return {weighted(_scaleAxis.x), weighted(_scaleAxis.y), weighted(_scaleAxis.z)};
}

}  // namespace Vormex
