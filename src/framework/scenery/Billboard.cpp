/*
 * Derives the object's rotation from a camera's, once at Construct and then, if asked, in the one
 * update pass that the data picks.
 */
#include "framework/scenery/Billboard.h"

namespace Vormex {

REGISTER_TYPE(Billboard);

void Billboard::Describe(Fields& fields) {
    fields.Optional("direction", _direction);
    fields.Optional("actualizeInUpdate", _actualizeInUpdate);
    fields.Optional("updateType", _updateType);
}

void Billboard::Construct() {
    _injected = true;
    Actualize();
}

void Billboard::Tick(UpdateType pass) {
    // Ticks before Construct are skipped, because Actualize needs the injected camera.
    if (_injected && _actualizeInUpdate && pass == _updateType) Actualize();
}

void Billboard::Face(const Camera& camera) {
    const Quat rotation = camera.GetObject()->Rotation();
    // The direction is given in the camera's own space.
    GetObject()->SetRotation(LookRotation(rotation * _direction, rotation * Axis::Up));
}

}  // namespace Vormex
