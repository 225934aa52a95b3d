#pragma once

#include "engine/render/Outline.h"
#include "framework/scenery/CameraRef.h"

namespace Vormex {

/// Thins the outline on its object as the camera gets farther away.
class OutlineCameraDistanceWidth : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

private:
    void OnFrame() override;

    float _maxWidth = 0;
    /// Where the outline starts to thin, and where it is gone.
    Vec2 _minMaxCameraDistance{0};
    InjectedIfBound<CameraRef> cameraRef{this};
    OnSelf<Outline> _outline{this};
};

}  // namespace Vormex
