#pragma once

#include "engine/ui/Canvas.h"
#include "framework/Framework.h"

namespace Vormex {

class CameraRef;

/// Stands on the main canvas and makes it injectable.
class CanvasRef : public Component {
public:
    void Check(const Checker& check) override;
    Ref<Canvas> canvas() const { return _canvas; }
    Ref<RectTransform> rectTransform() const { return _rect; }

private:
    OnSelf<Canvas> _canvas{this};
    OnSelf<RectTransform> _rect{this};
};

/// Tells where on the main canvas something in the world is seen.
class CanvasPositionConverter : public Component {
public:
    /// In canvas units from the canvas's centre.
    Vec2 GetCanvasPosition(Ref<SceneObject> point) const;

private:
    Injected<CameraRef> cameraRef{this};
    Injected<CanvasRef> canvasRef{this};
};

}  // namespace Vormex
