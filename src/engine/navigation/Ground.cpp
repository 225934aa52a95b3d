#include "engine/navigation/Ground.h"

namespace Engine {
namespace {

constexpr float Touching = 0.005f;
constexpr int MostPushes = 5;
constexpr int MostStrides = 64;

}  // namespace

Ground::Ground(GridGraph& graph, const Rect& area)
    : _graph(graph), _pose(graph.Pose()), _solids(graph.SolidsIn(area)) {}

Vec2 Ground::Waypoint(Vec2 from, Vec2 destination, float radius) const {
    return _pose.ToWorld(_graph._routes->Waypoint(_pose.ToLocal(from), _pose.ToLocal(destination), radius));
}

std::optional<Vec2> Ground::Slide(Vec2 from, Vec2 to, float radius) const {
    // Strides shorter than the radius cannot carry it through even the thinnest wall.
    const int strides = std::clamp(CeilToInt(glm::distance(from, to) / (radius / 2)), 1, MostStrides);
    const Vec2 stride = (to - from) / static_cast<float>(strides);
    Vec2 position = from;
    for (int i = 0; i < strides; ++i) {
        const std::optional<Vec2> next = PushedOut(position + stride, radius);
        if (!next) return PushedOut(position, radius) ? std::optional(position) : std::nullopt;
        position = *next;
    }
    return position;
}

/// Nothing where the point is inside a solid, or where each solid only pushes the walker into another.
std::optional<Vec2> Ground::PushedOut(Vec2 point, float radius) const {
    for (int push = 0; push < MostPushes; ++push) {
        const Footprint* deepest = nullptr;
        float depth = 0;
        for (const Footprint& solid : _solids) {
            const float overlap = radius - solid.DistanceTo(point);
            if (overlap <= depth) continue;
            depth = overlap;
            deepest = &solid;
        }
        if (depth <= Touching) return point;
        if (depth > radius) break;
        point += deepest->Outward(point) * depth;
    }
    return std::nullopt;
}

}  // namespace Engine
