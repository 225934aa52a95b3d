#include "engine/ui/Anchor.h"

namespace Engine {

Vec2 ShareOf(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

Rect ShareOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::StretchTop: return {{0, 1}, {1, 1}};
        case Anchor::StretchMiddle: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
        case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
        case Anchor::StretchCenter: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::StretchRight: return {{1, 0}, {1, 1}};
        case Anchor::Stretch: return {{0, 0}, {1, 1}};
        default: break;
    }
    // The points are listed in the same order in both enumerations.
    const Vec2 point = ShareOf(static_cast<Align>(anchor));
    return {point, point};
}

Rect Transformed(const Rect& rect, const Mat4& matrix) {
    const Vec2 center = matrix * Vec4(rect.Center(), 0, 1);
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
    return {center - reach, center + reach};
}

}  // namespace Engine
