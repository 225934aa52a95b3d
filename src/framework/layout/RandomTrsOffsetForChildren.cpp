/*
 * Gives each child a random offset from a remembered base pose. A layout pass looks up or records
 * the base first, then adds draws for the enabled parts of the pose. The list of bases is the
 * shared state: it makes repeated passes independent of each other, and Reset restores from it and
 * empties it.
 */
#include "framework/layout/RandomTrsOffsetForChildren.h"

#include "framework/configs/Tuning.h"
#include "framework/helpers/VectorExtensions.h"

namespace Vormex {

using VectorExtensions::RandomBetween;

REGISTER_TYPE(RandomTrsOffsetForChildren);

void RandomTrsOffsetForChildren::CachedTRS::Describe(Fields& fields) {
    fields.Required("child", child);
    fields.Optional("position", position);
    fields.Optional("angles", angles);
    fields.Optional("scale", scale);
}

void RandomTrsOffsetForChildren::Describe(Fields& fields) {
    fields.Optional("randomizeAtStart", _randomizeAtStart);
    fields.Optional("randomPosition", _randomPosition);
    fields.Optional("minPositionOffset", _minPositionOffset);
    fields.Optional("maxPositionOffset", _maxPositionOffset);
    fields.Optional("randomAngles", _randomAngles);
    fields.Optional("minAnglesOffset", _minAnglesOffset);
    fields.Optional("maxAnglesOffset", _maxAnglesOffset);
    fields.Optional("randomScale", _randomScale);
    fields.Optional("uniform", _uniform);
    fields.Optional("minScaleOffset", _minScaleOffset);
    fields.Optional("maxScaleOffset", _maxScaleOffset);
    fields.Optional("minScaleOffsetUniform", _minScaleOffsetUniform)
        .Within(-Tuning::LargestFactor, Tuning::LargestFactor);
    fields.Optional("maxScaleOffsetUniform", _maxScaleOffsetUniform)
        .Within(-Tuning::LargestFactor, Tuning::LargestFactor);
    // Bases given here take precedence over the poses the children have at the first pass.
    fields.Optional("cached", _cached);
}

void RandomTrsOffsetForChildren::OnFirstFrame() {
    if (_randomizeAtStart) Validate();
}

void RandomTrsOffsetForChildren::ValidateInternal(bool /*animate*/) {
    for (const Ref<SceneObject>& child : GetObject()->Children()) {
        // Fetched before anything is changed, and even with every option off, since a child seen
        // for the first time has its current pose recorded as its base.
        const CachedTRS base = BaseOf(child);
        if (_randomPosition) {
            child->SetLocalPosition(base.position + RandomBetween(_minPositionOffset, _maxPositionOffset));
        }
        if (_randomAngles) {
            // Offsets are added to the angles before the conversion to a rotation, so each range
            // applies to one angle.
            child->SetLocalRotation(Euler(base.angles + RandomBetween(_minAnglesOffset, _maxAnglesOffset)));
        }
        // The offset is added, not multiplied: a base of 2 with a draw of 0.5 gives 2.5.
        if (_randomScale) child->SetLocalScale(base.scale + DrawScaleOffset());
    }
}

void RandomTrsOffsetForChildren::Reset() {
    // The list is emptied as the loop takes it over, so the next pass records new bases from the
    // poses the children have then.
    for (const CachedTRS& base : std::exchange(_cached, {})) {
        if (!base.child) continue;
        base.child->SetLocalPosition(base.position);
        base.child->SetLocalRotation(Euler(base.angles));
        base.child->SetLocalScale(base.scale);
    }
}

auto RandomTrsOffsetForChildren::BaseOf(Ref<SceneObject> child) -> CachedTRS {
    const auto found = std::ranges::find(_cached, child, &CachedTRS::child);
    if (found != _cached.end()) return *found;
    _cached.push_back({child, child->LocalPosition(), EulerAngles(child->LocalRotation()), child->LocalScale()});
    return _cached.back();
}

Vec3 RandomTrsOffsetForChildren::DrawScaleOffset() const {
    // One draw serves all three axes. It adds equal amounts, so a base of (1, 2, 1) with 0.5
    // becomes (1.5, 2.5, 1.5).
    if (_uniform) return Vec3(VectorExtensions::Random(Vec2(_minScaleOffsetUniform, _maxScaleOffsetUniform)));
    return RandomBetween(_minScaleOffset, _maxScaleOffset);
}

}  // namespace Vormex
