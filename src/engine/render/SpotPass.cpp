#include "engine/render/SpotPass.h"

namespace Engine {
namespace {

/// Circles are drawn this much nearer to the eye, so that they win over the floor they lie on.
constexpr float CircleLift = 0.05f;
constexpr float EdgePixels = 1.5f;
/// Light also hides this much of what is behind it, or every spark would be white against a pale floor.
constexpr float AdditiveCover = 0.65f;

Color Premultiplied(const Color& color, bool additive) {
    const float alpha = Clamp01(color.a);
    return (color * alpha).WithAlpha(additive ? alpha * AdditiveCover : alpha);
}

}  // namespace

void SpotPass::DrawCircles(std::vector<Circle>& circles, const View& view) {
    std::ranges::stable_sort(circles, {},
                             [](const Circle& circle) { return std::pair(circle.order, -SqrLength(circle.radiusU)); });
    for (const Circle& circle : circles) Add(circle, false, view);
    for (Vertex& vertex : _vertices) vertex.position += Normalized(view.eye - vertex.position) * CircleLift;
    Flush(view);
}

void SpotPass::DrawPuffs(std::vector<Puff>& puffs, const View& view) {
    // Light goes over smoke, and otherwise puffs keep their order, so that they never flicker through each other.
    std::ranges::stable_partition(puffs, [](const Puff& puff) { return !puff.additive; });
    for (const Puff& puff : puffs) {
        const Vec3 streak = ProjectOnPlane(puff.stretch, view.forward);
        const Vec3 along = Normalized(streak) == Vec3(0) ? view.right : Normalized(streak);
        const float radius = puff.diameter / 2;
        Add({puff.position, along * radius + streak / 2.0f, glm::cross(view.forward, along) * radius, puff.color,
             puff.color, 0, puff.softness},
            puff.additive, view);
    }
    Flush(view);
}

void SpotPass::Add(const Circle& circle, bool additive, const View& view) {
    const auto [narrow, wide] = std::minmax({Length(circle.radiusU), Length(circle.radiusV)});
    if (!(narrow > 0) || !view.Sees(circle.center, wide)) return;
    const float blur = EdgePixels * view.pixelAngle * view.DepthOf(circle.center) / narrow;
    const Color fill = Premultiplied(circle.color, additive);
    const Color edge = Premultiplied(circle.edgeColor, additive);
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        _vertices.push_back({circle.center + circle.radiusU * corner.x + circle.radiusV * corner.y, fill, edge, corner,
                             circle.edgeWidth, Clamp01(std::max(circle.softness, blur))});
    }
}

void SpotPass::Flush(const View& view) {
    if (_vertices.empty()) return;
    _program.Use();
    _program.Set("worldToClip", view.worldToClip);
    _layout.Bind();
    _buffer.Upload(_vertices);
    _buffer.Feed({{3}, {4}, {4}, {4}});
    Gl::DrawVertices(GL_TRIANGLES, 0, _vertices.size());
    _vertices.clear();
}

}  // namespace Engine
