#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

/// Flat lines of points: the profile of a turned shape, or the edge of an extruded one.
namespace Engine::Contour {

enum class Ends { Open, Joined };

/// A point with the direction that faces outward there. A sharp corner is two of these at one place.
struct Point {
    Vec2 position{};
    Vec2 normal{};
    /// Moving against this takes both neighbouring edges inward by one unit.
    Vec2 miter{};
};

/// Cuts every corner off, that many times over, and drops points that repeat.
std::vector<Vec2> Smoothed(std::vector<Vec2> points, int rounds, Ends ends);
/// The same points, running anticlockwise.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> polygon);
/// The outside is on the right of the way the points run.
std::vector<Point> WithNormals(const std::vector<Vec2>& points, Ends ends);
/// A part of an ellipse, from one angle to another in degrees, anticlockwise from +X.
void AddArc(std::vector<Point>& points, Vec2 center, Vec2 radii, float from, float to, int steps);
/// Fills an anticlockwise polygon that may be concave.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> polygon);

}  // namespace Engine::Contour
