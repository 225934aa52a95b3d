#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/View.h"

namespace Engine {

/// Draws round things that are only a shaded square: discs, shadows and puffs. Each call here is one draw call.
class SpotPass {
public:
    void DrawCircles(std::vector<Circle>& circles, const View& view);
    void DrawPuffs(std::vector<Puff>& puffs, const View& view);

private:
    struct Vertex {
        Vec3 position;
        Color fill;
        Color edge;
        /// From the centre, in radii.
        Vec2 offset;
        float edgeWidth;
        float softness;
    };

    void Add(const Circle& circle, bool additive, const View& view);
    void Flush(const View& view);

    Gl::Program _program{"spot"};
    Gl::VertexArray _layout;
    Gl::Buffer _buffer;
    std::vector<Vertex> _vertices;
};

}  // namespace Engine
