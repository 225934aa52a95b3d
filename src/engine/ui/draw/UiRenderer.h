#pragma once

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/draw/TextPainter.h"

namespace Engine {

class Camera;

/// Draws the world's canvases and texts over the scene, far to near, and the screen's canvases over those.
class UiRenderer {
public:
    /// Into the viewport, with blending set for colours that are multiplied by their alpha.
    void Draw();

private:
    /// How the world coordinates of some items reach the screen.
    struct View {
        Mat4 toClip;
        float pixelsPerWorldUnit;
    };

    void DrawWorld(const Camera& camera);
    void DrawScreen();
    void DrawItem(const UiItem& item, const View& view, std::optional<Vec4> clip = {});

    UiBatch _batch;
    TextPainter _texts;
    CanvasWalk _walk{CanvasWalk::Faded::Skipped};
};

}  // namespace Engine
