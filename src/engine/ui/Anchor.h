#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A point of a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// What part of its parent a rectangle holds on to: a point, a line across it, or all of it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    StretchTop,
    StretchMiddle,
    StretchBottom,
    StretchLeft,
    StretchCenter,
    StretchRight,
    Stretch,
};

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 ShareOf(Align align);
Rect ShareOf(Anchor anchor);

/// The point that lies that share of the way across the rectangle.
inline Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}

/// Edges are given as left, top, right, bottom.
inline Rect Inset(const Rect& rect, const Vec4& edges) {
    return {rect.min + Vec2(edges[0], edges[3]), rect.max - Vec2(edges[2], edges[1])};
}

inline Rect Overlap(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// The box round the rectangle's transformed corners.
Rect Transformed(const Rect& rect, const Mat4& matrix);

}  // namespace Engine
