#pragma once

#include "framework/scenery/CameraRef.h"

namespace Vormex {

/// Turns its object the way the camera is turned: once when it is injected, or all the time.
class Billboard : public Component {
public:
    enum class UpdateType { Frame, LateFrame, Step };

    void Describe(Fields& fields) override;
    void Actualize() { Face(*cameraRef->cam()); }
    /// Needs no injection.
    void ActualizeWithMainCamera() { Face(*Camera::Main()); }

protected:
    void Construct() override;

private:
    void OnFrame() override { Tick(UpdateType::Frame); }
    void OnLateFrame() override { Tick(UpdateType::LateFrame); }
    void OnStep() override { Tick(UpdateType::Step); }
    void Tick(UpdateType pass);
    void Face(const Camera& camera);

    Vec3 _direction = Axis::Forward;
    bool _actualizeInUpdate = false;
    UpdateType _updateType = UpdateType::Frame;
    Injected<CameraRef> cameraRef{this};
    bool _injected = false;
};

}  // namespace Vormex
