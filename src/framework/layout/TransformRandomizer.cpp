/*
 * Draws a random scale and rotation for an object from configured ranges, replacing what it had
 * rather than adding to it.
 */
#include "framework/layout/TransformRandomizer.h"

#include "framework/helpers/VectorExtensions.h"

namespace Vormex {

REGISTER_TYPE(TransformRandomizer);
REGISTER_TYPE(TransformEditorRandomizer);

void RandomPose::Describe(Fields& fields) {
    fields.Optional("scaleRange", _scaleRange);
    fields.Optional("rotationMin", _rotationMin);
    fields.Optional("rotationMax", _rotationMax);
}

void RandomPose::ApplyTo(SceneObject& object) const {
    // A single number is drawn for the whole scale.
    object.SetLocalScale(VectorExtensions::Random(_scaleRange));
    // Each angle is drawn separately between its two limits.
    object.SetLocalRotation(Euler(VectorExtensions::RandomBetween(_rotationMin, _rotationMax)));
}

void TransformEditorRandomizer::Describe(Fields& fields) {
    // Keeps the shared ranges readable beside this type's own target.
    RandomPose::Describe(fields);
    fields.Required("target", _target);
    fields.Operation("Randomize", [this] { Randomize(); });
}

}  // namespace Vormex
