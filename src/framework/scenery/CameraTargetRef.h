#pragma once

#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace Vormex {

/// Stands on the object that the camera follows; shaking it shakes the view.
class CameraTargetRef : public Component {
public:
    void Shake(float strength, float duration);

private:
    Tween _shakeCameraTween;
};

}  // namespace Vormex
