/*
 * Builds the triangles of one part's shape. Most shapes set out a profile and a second outline to
 * carry it along, and Sweep joins the two into a surface through Add, which settles the winding
 * from the normals; a quad is laid tile by tile instead. TrianglesOf runs the builder for the
 * shape, measures its height, and only then lets Deform taper and bend the points. The builders
 * rely on the sizes, point counts and tile counts that CheckPart in Model.cpp demands.
 */
#include "engine/render/Primitives.h"

#include "engine/render/Contour.h"
#include "engine/render/Model.h"

namespace Engine {
namespace {

using Triangles = std::vector<Triangle>;
using Points = std::vector<Contour::Point>;

constexpr float FullTurn = 360;
constexpr float HalfTurn = 180;
constexpr float QuarterTurn = 90;
/// A circle one unit across has this many sides, which is within half a pixel of round in a battle.
constexpr float SidesOfUnitCircle = 16;
constexpr float FewestSides = 7;
constexpr float MostSides = 40;
constexpr float NoArea = 1e-8f;
constexpr float NarrowestTaper = 0.01f;
constexpr int BendSteps = 4;
constexpr float GroutShade = 0.72f;
constexpr float LitGroutShade = 0.9f;

// Detail multiplies after the clamp, so it can pass MostSides. At detail 1 a diameter of 1 gives
// 16 sides, 4 gives 32, and 9 would give 48 but stops at 40.
int SidesOf(float diameter, float detail) {
    return std::max(3, RoundToInt(Clamp(SidesOfUnitCircle * std::sqrt(diameter), FewestSides, MostSides) * detail));
}

int StepsOfCorner(float radius, float detail) {
    constexpr float StepsOfUnitRadius = 5;
    // The added 0.3 rounds up from 0.7. At detail 1 a radius of 0.25 comes to 2.8, so 2 steps; a
    // radius of 0 still gets 1.
    return std::max(1, FloorToInt(StepsOfUnitRadius * std::sqrt(std::min(radius, 1.0f)) * detail + 0.3f));
}

/// Leaves out a triangle without area, and turns the others the way their normals face.
void Add(Triangles& triangles, const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c) {
    const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
    // The length is twice the triangle's area. Poles and sharp corners give empty triangles, as
    // points coincide there.
    if (Length(facing) < NoArea) return;
    triangles.push_back(Dot(facing, a.normal + b.normal + c.normal) >= 0 ? Triangle{a, b, c} : Triangle{a, c, b});
}

/// The surface through a point for each pair of a row and a column.
template <class Place>
Triangles Sweep(const Points& rows, const Points& columns, Place place) {
    Triangles triangles;
    // Nothing joins the last row or column to the first, so a closed outline has to end where it
    // starts.
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const SurfacePoint from = place(rows[row - 1], columns[column - 1]);
            const SurfacePoint to = place(rows[row], columns[column]);
            Add(triangles, from, place(rows[row - 1], columns[column]), to);
            Add(triangles, from, to, place(rows[row], columns[column - 1]));
        }
    }
    return triangles;
}

/// A bend needs rings along the straight stretches of a profile.
Points ReadyToBend(const Points& profile, const ModelPart& part) {
    if (part.bend == Vec2(0)) return profile;
    const auto [low, high] = std::ranges::minmax(profile, {}, [](const auto& point) { return point.position.y; });
    const float step = std::max((high.position.y - low.position.y) / BendSteps, NarrowestTaper);
    Points finer{profile.front()};
    for (const Contour::Point& to : std::span(profile).subspan(1)) {
        // A copy, as push_back may move the points. The last step lands on the profile point, so
        // this is the one before `to`.
        const Contour::Point from = finer.back();
        // A height of 2 makes the step 0.5, so a straight side gets 4 stretches, while a flat lid,
        // with no change in y, stays whole.
        const int steps = std::max(1, RoundToInt(std::abs(to.position.y - from.position.y) / step));
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            finer.push_back({Lerp(from.position, to.position, t), Lerp(from.normal, to.normal, t)});
        }
    }
    return finer;
}

/// Turns a profile of (radius, height) about Y, then stretches the result.
Triangles Revolve(const Points& profile, const ModelPart& part, float detail, const Vec3& stretch) {
    float radius = 0;
    for (const Contour::Point& point : profile) radius = std::max(radius, point.position.x);
    const int sides = SidesOf(2 * radius * std::max(stretch.x, stretch.z), detail);
    Points circle;
    // The arc is centred on +Z. Rounding up leaves at least one step: 16 sides over 90 degrees
    // give 4, and over 1 degree still 1.
    Contour::AddArc(circle, {}, Vec2(1), QuarterTurn - part.arc / 2, QuarterTurn + part.arc / 2,
                    CeilToInt(sides * part.arc / FullTurn));
    return Sweep(ReadyToBend(profile, part), circle, [&](const Contour::Point& ring, const Contour::Point& around) {
        const auto turned = [&](Vec2 flat) { return Vec3(flat.x * around.normal.x, flat.y, flat.x * around.normal.y); };
        // The normal is divided where the position is multiplied, which keeps it at right angles
        // to the stretched surface. At half height a normal along (1, 1) turns to (1, 2).
        return SurfacePoint{turned(ring.position) * stretch, Normalized(turned(ring.normal) / stretch)};
    });
}

/// The right half of a rectangle with rounded corners, from the middle of its bottom to the middle of its top.
Points RoundedProfile(Vec2 half, float radius, int steps) {
    // The radius must not exceed either half, which the callers see to. With radius 0 a corner's
    // points coincide but keep their own normals, so the edge shades sharp.
    Points profile{{{0, -half.y}, {0, -1}}};
    Contour::AddArc(profile, {half.x - radius, radius - half.y}, Vec2(radius), -QuarterTurn, 0, steps);
    Contour::AddArc(profile, half - radius, Vec2(radius), 0, QuarterTurn, steps);
    profile.push_back({{0, half.y}, {0, 1}});
    return profile;
}

Triangles Sphere(const ModelPart& part, float detail) {
    constexpr float Radius = 0.5f;
    const int sides = SidesOf(std::max({part.size.x, part.size.y, part.size.z}), detail);
    Points profile;
    Contour::AddArc(profile, {}, Vec2(Radius), -QuarterTurn, QuarterTurn, (sides + 1) / 2);
    return Revolve(profile, part, detail, part.size);
}

// Only z is stretched, so the corner radius holds true in x and y. A Capsule passes its whole
// width as `round`, which the limit brings down: size (1, 3, 1) gets a radius of 0.5, a half ball
// at each end.
Triangles Cylinder(const ModelPart& part, float detail, float round) {
    const Vec2 half = Vec2(part.size) / 2.0f;
    const float radius = std::min({round, half.x, half.y});
    return Revolve(RoundedProfile(half, radius, StepsOfCorner(radius, detail)), part, detail,
                   {1, 1, part.size.z / part.size.x});
}

Triangles Cone(const ModelPart& part, float detail) {
    const std::vector<Vec2> profile{{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
    return Revolve(Contour::WithNormals(profile, Contour::Ends::Open), part, detail, part.size);
}

Triangles Torus(const ModelPart& part, float detail) {
    // Limited so that the tube stops at the axis. Size (4, 1, 4) gives a tube radius of 0.5 round
    // a circle of radius 1.5, which leaves a hole of radius 1.
    const float tube = std::min(part.size.y, part.size.x / 2) / 2;
    Points profile;
    Contour::AddArc(profile, {part.size.x / 2 - tube, 0}, Vec2(tube), -HalfTurn, HalfTurn, SidesOf(2 * tube, detail));
    return Revolve(profile, part, detail, {1, 1, part.size.z / part.size.x});
}

Triangles Lathe(const ModelPart& part, float detail) {
    std::vector<Vec2> points = part.points;
    // Normals follow the direction of the points, so a profile given from the top down is turned
    // to run upward like those of the other shapes.
    if (points.front().y > points.back().y) std::ranges::reverse(points);
    points = Contour::Smoothed(points, part.smooth, Contour::Ends::Open);
    // A profile that stops short of the axis is closed with flat lids.
    if (points.front().x > 0) points.insert(points.begin(), {0, points.front().y});
    if (points.back().x > 0) points.push_back({0, points.back().y});
    Points profile = Contour::WithNormals(points, Contour::Ends::Open);
    constexpr float DomeCosine = 0.85f;
    // All sides meet at an end on the axis. A nearly vertical normal there becomes exactly
    // vertical, so that a dome shades evenly; one like (0.8, 0.6) belongs to a pointed tip and
    // stays.
    for (Contour::Point* pole : {&profile.front(), &profile.back()}) {
        if (std::abs(pole->normal.y) > DomeCosine) pole->normal = {0, glm::sign(pole->normal.y)};
    }
    return Revolve(profile, part, detail, part.size);
}

Triangles Box(const ModelPart& part, float detail) {
    const Vec3 half = part.size / 2.0f;
    const float radius = std::min({part.round, half.x, half.y, half.z});
    const int steps = StepsOfCorner(radius, detail);
    // The columns stand at the centres of the four rounded edges; the profile's radius is added to that.
    Points columns;
    float angle = 0;
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        Contour::AddArc(columns, side * (Vec2(half.x, half.z) - radius), {}, angle, angle + QuarterTurn, steps);
        angle += QuarterTurn;
    }
    // Sweep doesn't wrap, so the first column is repeated to close the last side.
    columns.push_back(columns.front());
    // The straight side stands at 1 + radius, so ring.position.x - 1 runs from 0 at a column to
    // the radius, and an x of 0 is left to mark the middle of a lid.
    const Points profile = ReadyToBend(RoundedProfile({1 + radius, half.y}, radius, steps), part);
    return Sweep(profile, columns, [&](const Contour::Point& ring, const Contour::Point& column) {
        const bool isLidCentre = ring.position.x == 0;
        // A lid's middle is put on the first column, which makes the lid a fan from that corner.
        const Vec2 flat = isLidCentre ? columns[0].position : column.position + column.normal * (ring.position.x - 1);
        const Vec2 outward = column.normal * ring.normal.x;
        return SurfacePoint{{flat.x, ring.position.y, flat.y}, {outward.x, ring.normal.y, outward.y}};
    });
}

Triangles Extrude(const ModelPart& part) {
    std::vector<Vec2> points = part.points;
    for (Vec2& point : points) point *= Vec2(part.size);
    points = Contour::Anticlockwise(Contour::Smoothed(points, part.smooth, Contour::Ends::Joined));
    const Points edge = Contour::WithNormals(points, Contour::Ends::Joined);

    const float half = part.size.z / 2;
    const float bevel = std::min(part.round, half);
    Points depth;
    // Here x is the inset and y the depth. A size.z of 1 and a round of 0.1 give the full outline
    // from -0.4 to 0.4, drawn in by 0.1 at -0.5 and 0.5.
    Contour::AddArc(depth, {-bevel, bevel - half}, Vec2(bevel), -QuarterTurn, 0, 1);
    Contour::AddArc(depth, {-bevel, half - bevel}, Vec2(bevel), 0, QuarterTurn, 1);
    Triangles triangles = Sweep(depth, edge, [](const Contour::Point& ring, const Contour::Point& point) {
        return SurfacePoint{{point.position + point.miter * ring.position.x, ring.position.y},
                            {point.normal * ring.normal.x, ring.normal.y}};
    });

    std::vector<Vec2> lid;
    // The same inset as the first and last rings of the sweep, so that the lids meet its edges.
    for (const Contour::Point& point : edge) lid.push_back(point.position - point.miter * bevel);
    for (const auto& [a, b, c] : Contour::Triangulate(Contour::Smoothed(lid, 0, Contour::Ends::Joined))) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 normal(0, 0, side);
            Add(triangles, {{a, side * half}, normal}, {{b, side * half}, normal}, {{c, side * half}, normal});
        }
    }
    return triangles;
}

/// A tile darkens toward its edges over half of the gap, which makes a joint that needs no smoothing.
void AddTile(Triangles& triangles, const ModelPart& part, Vec2Int tile, float shade) {
    static constexpr std::array<Vec2, 4> Corners{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    const Vec2 whole(part.size.x, part.size.z);
    const Vec2 size = whole / Vec2(part.tiles);
    const auto corner = [&](std::size_t index, float inset, float cornerShade) {
        const Vec2 side = Corners[index % Corners.size()];
        const Vec2 at = (Vec2(tile) + (side + 1.0f) / 2.0f) * size - whole / 2.0f - side * inset;
        return SurfacePoint{{at.x, 0, at.y}, Axis::Up, cornerShade, at / whole * 2.0f};
    };
    // At most half a tile, so that the inner corners never cross. With a gap of 0 inner and outer
    // corners coincide, and Add drops the whole border.
    const float inset = std::min({part.gap, size.x, size.y}) / 2;
    const auto inner = [&](std::size_t index) { return corner(index, inset, shade); };
    // The index may be 4, which is corner 0 and not the lit corner 3, so it needs no wrapping
    // here.
    const auto outer = [&](std::size_t index) { return corner(index, 0, index == 3 ? LitGroutShade : GroutShade); };
    Add(triangles, inner(0), inner(1), inner(2));
    Add(triangles, inner(0), inner(2), inner(3));
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        Add(triangles, inner(i), outer(i), outer(i + 1));
        Add(triangles, inner(i), outer(i + 1), inner(i + 1));
    }
}

Triangles Quad(const ModelPart& part) {
    Triangles triangles;
    for (int y = 0; y < part.tiles.y; ++y) {
        for (int x = 0; x < part.tiles.x; ++x) {
            const float checker = (x + y) % 2 == 0 ? 1 : 1 - part.checker;
            // The tile's number seeds its shade, so meshing the quad again gives the same pattern.
            AddTile(triangles, part, {x, y}, checker * ShadeVariation(y * part.tiles.x + x, part.vary));
        }
    }
    return triangles;
}

Triangles Undeformed(const ModelPart& part, float detail) {
    // The part must have a shape; a mere group has none to read.
    switch (*part.shape) {
        case Primitive::Sphere: return Sphere(part, detail);
        case Primitive::Box: return Box(part, detail);
        case Primitive::Capsule: return Cylinder(part, detail, part.size.x);
        case Primitive::Cylinder: return Cylinder(part, detail, part.round);
        case Primitive::Cone: return Cone(part, detail);
        case Primitive::Torus: return Torus(part, detail);
        case Primitive::Lathe: return Lathe(part, detail);
        case Primitive::Extrude: return Extrude(part);
        case Primitive::Quad: return Quad(part);
    }
    return {};
}

/// Narrows and leans the shape with height. The normal follows by the inverse transpose of that change.
void Deform(SurfacePoint& point, const ModelPart& part, float tall) {
    // Kept above 0, as the normal is divided by the width.
    const float taper = std::max(part.taper, NarrowestTaper);
    const float width = Lerp(1.0f, taper, point.height);
    const Vec2 flat(point.position.x, point.position.z);
    // The bend grows with the square of the height. With taper 0.5 and bend (1, 0), an x of 0.5
    // moves to 0.625 halfway up and to 1.25 at the top.
    const Vec2 moved = flat * width + part.bend * point.height * point.height;
    const Vec2 slope = (flat * (taper - 1) + part.bend * 2.0f * point.height) / tall;
    const Vec2 outward = Vec2(point.normal.x, point.normal.z) / width;
    point.position = {moved.x, point.position.y, moved.y};
    point.normal = Normalized(Vec3(outward.x, point.normal.y - glm::dot(slope, outward), outward.y));
}

}  // namespace

std::vector<Triangle> TrianglesOf(const ModelPart& part, float detail) {
    Triangles triangles = Undeformed(part, detail);
    float low = std::numeric_limits<float>::max();
    float high = -low;
    for (const Triangle& triangle : triangles) {
        for (const SurfacePoint& point : triangle) {
            low = std::min(low, point.position.y);
            high = std::max(high, point.position.y);
        }
    }
    for (Triangle& triangle : triangles) {
        for (SurfacePoint& point : triangle) {
            // A quad lies flat, so its far edge counts as its top.
            point.height = high > low ? InverseLerp(low, high, point.position.y) : InverseLerp(-1, 1, point.spot.y);
            // Deform divides by the height, so a flat quad is left out and takes no taper or bend.
            if (high > low) Deform(point, part, high - low);
        }
    }
    return triangles;
}

float ShadeVariation(std::size_t number, float amount) {
    return 1 + RandomSource(number).Range(-amount, amount);
}

}  // namespace Engine
