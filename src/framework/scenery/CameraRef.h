#pragma once

#include "engine/render/Camera.h"
#include "framework/Framework.h"

namespace Vormex {

/// Stands on the world camera and makes it injectable.
class CameraRef : public Component {
public:
    void Check(const Checker& check) override;
    Ref<Camera> cam() const { return _camera; }

private:
    OnSelf<Camera> _camera{this};
};

/// The same for a camera that draws UI.
class UICameraRef : public CameraRef {};

}  // namespace Vormex
