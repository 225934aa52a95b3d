/*
 * Sets the outline's width from the distance to the camera in each frame, and leaves it alone
 * while no camera is bound.
 */
#include "framework/scenery/OutlineCameraDistanceWidth.h"

namespace Vormex {

REGISTER_TYPE(OutlineCameraDistanceWidth);

void OutlineCameraDistanceWidth::Describe(Fields& fields) {
    fields.Required("maxWidth", _maxWidth).AtLeast(0);
    fields.Required("minMaxCameraDistance", _minMaxCameraDistance);
}

void OutlineCameraDistanceWidth::Check(const Checker& check) {
    check.That(_outline.Get(), "there must be an Outline on the same object");
}

void OutlineCameraDistanceWidth::OnFrame() {
    if (!cameraRef) return;
    const float distance = Distance(GetObject()->Position(), cameraRef->GetObject()->Position());
    // With distances of 10 and 30 and a maxWidth of 4, a camera 15 away gives (1 - 0.25) * 4 = 3.
    _outline->width = (1 - InverseLerp(_minMaxCameraDistance.x, _minMaxCameraDistance.y, distance)) * _maxWidth;
}

}  // namespace Vormex
