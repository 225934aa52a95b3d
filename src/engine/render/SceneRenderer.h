#pragma once

#include <optional>

#include "engine/render/MeshPass.h"
#include "engine/render/SpotPass.h"

namespace Engine {

class Camera;

/// Draws the 3D world into a picture of its own, and lays that over the window with its edges smoothed.
class SceneRenderer {
public:
    void DrawPicture(const Camera& camera, Vec2Int size);
    /// Fills the viewport.
    void ShowPicture() const;

private:
    DrawList _list;
    MeshPass _meshes;
    SpotPass _spots;
    std::optional<Gl::Target> _target;
    Gl::Program _finish{"finish"};
    Gl::VertexArray _noVertices;
};

}  // namespace Engine
