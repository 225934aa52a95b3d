/*
 * Checks the canvas reference and converts world points to canvas positions by way of the camera's
 * viewport.
 */
#include "framework/widgets/CanvasRef.h"

#include "framework/scenery/CameraRef.h"

namespace Vormex {

REGISTER_TYPE(CanvasRef);
REGISTER_TYPE(CanvasPositionConverter);

void CanvasRef::Check(const Checker& check) {
    check.That(_canvas.Get(), "a CanvasRef needs a Canvas on the same object");
}

Vec2 CanvasPositionConverter::GetCanvasPosition(Ref<SceneObject> point) const {
    const Vec2 viewport = cameraRef->cam()->WorldToViewport(point->Position());
    const Vec2 size = canvasRef->rectTransform()->Size();
    // Viewport (0.75, 0.5) on a 1000 by 600 canvas gives (750, 300), less half the size: (250, 0).
    return viewport * size - size / 2.0f;
}

}  // namespace Vormex
