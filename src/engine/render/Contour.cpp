/*
 * Works on outlines as plain lists of points: rounds their corners, sets their direction, gives
 * them normals and miters, and cuts them into triangles. The signs agree throughout: a positive
 * Cross is an anticlockwise turn, and an edge's normal points to its right, which is outward on an
 * anticlockwise polygon.
 */
#include "engine/render/Contour.h"

namespace Engine::Contour {
namespace {

/// The cosine of the largest turn that is still shaded as a curve.
constexpr float CreaseCosine = 0.65f;
constexpr float LongestMiter = 2;
constexpr float CornerCut = 0.25f;
constexpr float SamePlace = 1e-5f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 NormalOfEdge(Vec2 from, Vec2 to) {
    // An edge that runs along +X gets the normal (0, -1).
    return Normalized(Vec3(to.y - from.y, from.x - to.x, 0));
}

// An ear turns anticlockwise and has no other point inside it or on its border. Points at the same
// place as a corner are passed over, or the corners would block their own ear.
bool IsEar(const std::array<Vec2, 3>& corner, const std::vector<Vec2>& polygon) {
    const auto& [a, b, c] = corner;
    const auto isInside = [&](Vec2 point) {
        return std::ranges::find(corner, point) == corner.end() && Cross(b - a, point - a) >= 0 &&
               Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
    };
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(polygon, isInside);
}

}  // namespace

std::vector<Vec2> Smoothed(std::vector<Vec2> points, int rounds, Ends ends) {
    for (int round = 0; round < rounds; ++round) {
        std::vector<Vec2> cut;
        for (std::size_t i = 0, count = points.size(); i < count; ++i) {
            if (ends == Ends::Open && (i == 0 || i + 1 == count)) {
                cut.push_back(points[i]);
            } else {
                // Each corner gives way to two points, a quarter of the way along its edges. The
                // one toward the previous point comes first, to keep the direction. One round
                // turns a joined square into 8 points; an open line of 3 becomes 4, as its ends
                // stay.
                cut.push_back(Lerp(points[i], points[(i + count - 1) % count], CornerCut));
                cut.push_back(Lerp(points[i], points[(i + 1) % count], CornerCut));
            }
        }
        points = std::move(cut);
    }
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < SamePlace; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    // std::unique compares only neighbours in the list, so a joined line needs its last point
    // checked against its first.
    if (ends == Ends::Joined && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    return points;
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> polygon) {
    float area = 0;
    // Adds up to twice the signed area, which is negative for a clockwise polygon.
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

std::vector<Point> WithNormals(const std::vector<Vec2>& points, Ends ends) {
    std::vector<Point> result;
    for (std::size_t i = 0, count = points.size(); i < count; ++i) {
        Vec2 before = NormalOfEdge(points[(i + count - 1) % count], points[i]);
        Vec2 after = NormalOfEdge(points[i], points[(i + 1) % count]);
        // An open end has an edge on one side only, so the edge that wraps round to the far end is
        // replaced.
        if (ends == Ends::Open && i == 0) before = after;
        if (ends == Ends::Open && i + 1 == count) after = before;

        const Vec2 between = Normalized(Vec3(before + after, 0));
        // At a right angle the dot product is about 0.707 and the miter about 1.41 long, which
        // moves both edges by one unit. The lower bound of 1/2 keeps sharp corners from shooting
        // out further than 2.
        const Vec2 miter = between / std::max(glm::dot(between, after), 1 / LongestMiter);
        if (glm::dot(before, after) > CreaseCosine) {
            result.push_back({points[i], between, miter});
        } else {
            result.push_back({points[i], before, miter});
            result.push_back({points[i], after, miter});
        }
    }
    // Repeats the first point to close the line. At a crease that is the copy with the last edge's
    // normal, as the closing edge needs.
    if (ends == Ends::Joined) result.push_back(result.front());
    return result;
}

void AddArc(std::vector<Point>& points, Vec2 center, Vec2 radii, float from, float to, int steps) {
    // Both ends are included: 0 to 90 degrees in 2 steps adds points at 0, 45 and 90. As the
    // divisor, steps must be at least 1.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(Lerp(from, to, static_cast<float>(step) / steps));
        const Vec2 outward(std::cos(angle), std::sin(angle));
        points.push_back({center + outward * radii, outward, outward});
    }
}

// Cuts off one ear at a time, so n points give n - 2 triangles, and fewer than 3 points give none.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon) {
    std::vector<std::array<Vec2, 3>> triangles;
    while (polygon.size() >= 3) {
        const std::size_t count = polygon.size();
        const auto cornerAt = [&](std::size_t i) {
            return std::array{polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
        };
        // A polygon that crosses itself may have no ear; it loses its last corner, so that this still ends.
        std::size_t ear = 0;
        while (ear + 1 < count && !IsEar(cornerAt(ear), polygon)) ++ear;
        triangles.push_back(cornerAt(ear));
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace Engine::Contour
