/*
 * Registers both camera components; the UI one inherits the same check for a Camera.
 */
#include "framework/scenery/CameraRef.h"

namespace Vormex {

REGISTER_TYPE(CameraRef);
REGISTER_TYPE(UICameraRef);

void CameraRef::Check(const Checker& check) {
    check.That(_camera.Get(), "there must be a Camera on the same object");
}

}  // namespace Vormex
