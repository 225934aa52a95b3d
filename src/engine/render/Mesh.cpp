/*
 * Turns a tree of model parts into one triangle mesh for each material slot. Mesher walks the
 * parts recursively and hands pose, finish and shade down from group to child. For each part with
 * a shape it builds one piece, first the surface and then the hull made from it, and appends a
 * transformed copy to the slot's mesh for every repeat. Mirrored poses are carried through as they
 * are, and Append puts the winding right at the end.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Model.h"
#include "engine/render/Primitives.h"

namespace Engine {
namespace {

// Values are compared in steps of 1/4096, so points that differ only by rounding noise usually get
// the same key.
constexpr float WeldsPerUnit = 4096;
constexpr float LongestMiter = 1.75f;

using WeldKey = std::array<int, 7>;

// Given a position alone, the key ignores normal and shade, which is how AddHull brings together
// the vertices on both sides of a sharp edge.
WeldKey KeyOf(const Vec3& position, const Vec3& normal = {}, float shade = 0) {
    const auto snap = [](float value) { return RoundToInt(value * WeldsPerUnit); };
    return {snap(position.x), snap(position.y), snap(position.z), snap(normal.x),
            snap(normal.y),   snap(normal.z),   snap(shade)};
}

/// The direction that moves every one of the faces outward by about one unit.
Vec3 Miter(const std::vector<Vec3>& normals) {
    Vec3 sum(0);
    for (const Vec3& normal : normals) sum += normal;
    const Vec3 direction = Normalized(sum);
    // The smallest dot product belongs to the face that the direction moves outward least, and
    // dividing by it brings that face up to one unit. At a cube's corner each dot is 0.577, so the
    // result is 1.73 long. At sharper corners LongestMiter holds the length to 1.75, and the faces
    // move less than a unit.
    float least = 1;
    for (const Vec3& normal : normals) least = std::min(least, Dot(direction, normal));
    return direction / std::max(least, 1 / LongestMiter);
}

void AddSurface(Mesh& mesh, const std::vector<Triangle>& triangles, const PartFinish& finish) {
    const Color bottom = finish.color.value_or(Colors::White);
    const Color top = finish.topColor.value_or(bottom);
    std::map<WeldKey, std::uint32_t> known;
    for (const Triangle& triangle : triangles) {
        for (const SurfacePoint& point : triangle) {
            // The size is read before the push below, so it is the index that a new vertex will
            // get. Height and spot are not in the key: the first point with a key decides them for
            // all that share it.
            const auto [entry, isNew] =
                known.try_emplace(KeyOf(point.position, point.normal, point.shade), mesh.vertices.size());
            mesh.surface.push_back(entry->second);
            if (!isNew) continue;
            const Color color = Lerp(bottom, top, point.height);
            // Shade darkens the colour but leaves alpha alone.
            mesh.vertices.push_back({point.position, point.normal,
                                     Vec4(Vec3(color.r, color.g, color.b) * point.shade, color.a), point.spot,
                                     finish.glow.value_or(false) ? 1.0f : 0.0f});
        }
    }
}

/// The hull has one vertex for each place, so that it does not split at sharp edges as it swells.
void AddHull(Mesh& mesh) {
    std::map<WeldKey, std::vector<std::uint32_t>> places;
    // All places must be gathered before the next loop, which adds hull vertices at the same
    // positions to the same list.
    for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) places[KeyOf(mesh.vertices[i].position)].push_back(i);

    std::vector<std::uint32_t> hullVertexOf(mesh.vertices.size());
    for (const auto& [place, sharers] : places) {
        std::vector<Vec3> normals;
        for (const std::uint32_t sharer : sharers) {
            normals.push_back(mesh.vertices[sharer].normal);
            // The index of the hull vertex that is pushed after this inner loop.
            hullVertexOf[sharer] = mesh.vertices.size();
        }
        mesh.vertices.push_back({.position = mesh.vertices[sharers[0]].position, .normal = Miter(normals), .hull = 1});
    }
    // Reading backward reverses the winding, which turns the hull inside out: 0, 1, 2 becomes 2,
    // 1, 0.
    for (auto index = mesh.surface.rbegin(); index != mesh.surface.rend(); ++index)
        mesh.hull.push_back(hullVertexOf[*index]);
}

void Append(Mesh& to, const Mesh& piece, const Mat4& pose, float shade) {
    const auto first = static_cast<std::uint32_t>(to.vertices.size());
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven.
    const glm::mat3 normalPose = glm::inverseTranspose(glm::mat3(pose));
    for (MeshVertex vertex : piece.vertices) {
        vertex.position = pose * Vec4(vertex.position, 1);
        // The length is put back after normalizing, because on the hull it holds the miter from
        // AddHull.
        vertex.normal = Normalized(normalPose * vertex.normal) * Length(vertex.normal);
        vertex.color *= Vec4(Vec3(shade), 1);
        to.vertices.push_back(vertex);
    }
    // Read backward, a list of triangles runs the other way round, as a mirror image must.
    const bool mirrored = glm::determinant(pose) < 0;
    const auto copy = [&](std::vector<std::uint32_t>& list, const std::vector<std::uint32_t>& from) {
        // With 10 vertices already there, the indices 0, 1, 2 become 10, 11, 12, or 12, 11, 10
        // when mirrored.
        for (std::size_t i = 0; i < from.size(); ++i) list.push_back(first + from[mirrored ? from.size() - 1 - i : i]);
    };
    copy(to.surface, piece.surface);
    copy(to.hull, piece.hull);
}

Mat4 PoseOf(const Vec3& position, const Vec3& degrees, const Vec3& scale = Vec3(1)) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(degrees)), scale);
}

/// Walks a model's parts and gathers their pieces by slot.
class Mesher {
public:
    void AddAll(const std::vector<ModelPart>& parts, const Mat4& pose, const PartFinish& finish, float shade) {
        for (const ModelPart& part : parts) {
            AddCopies(part, pose, part.finish.Within(finish), shade);
            // The flip is applied in the group's space, so the twin appears across the group's x =
            // 0 plane, not in the part's own place.
            if (part.mirrorX) AddCopies(part, glm::scale(pose, Vec3(-1, 1, 1)), part.finish.Within(finish), shade);
        }
    }

    std::vector<Mesh> meshes;

private:
    void AddCopies(const ModelPart& part, const Mat4& groupPose, const PartFinish& finish, float groupShade) {
        const Mesh piece = part.shape ? PieceOf(part, finish) : Mesh();
        const auto slot = static_cast<std::size_t>(finish.slot.value_or(0));
        // Lower slots that nothing uses become empty meshes, so that a mesh's index stays equal to
        // its slot.
        meshes.resize(std::max(meshes.size(), slot + 1));
        for (int copy = 0; copy < part.repeat.count; ++copy) {
            const auto steps = static_cast<float>(copy);
            // The repeat's pose lies outside the part's own, so copies step and turn about the
            // group's origin. Copy 0 stays in place, and an offset of 2 puts the next ones at 2
            // and 4.
            const Mat4 pose = groupPose * PoseOf(part.repeat.offset * steps, part.repeat.turn * steps) *
                              PoseOf(part.position, part.rotation, part.scale);
            const float shade = groupShade * ShadeVariation(++_copiesMade, part.repeat.vary);
            // The mesh is looked up again for each copy, since the recursion below can resize the
            // list and move its elements.
            Append(meshes[slot], piece, pose, shade);
            AddAll(part.parts, pose, finish, shade);
            if (part.model) AddAll(part.model->Parts(), pose, finish, shade);
        }
    }

    static Mesh PieceOf(const ModelPart& part, const PartFinish& finish) {
        Mesh piece;
        AddSurface(piece, TrianglesOf(part, finish.detail.value_or(1)), finish);
        if (finish.outline.value_or(true) && part.shape != Primitive::Quad) AddHull(piece);
        return piece;
    }

    std::size_t _copiesMade = 0;
};

}  // namespace

std::vector<Mesh> MeshesOf(const std::vector<ModelPart>& parts) {
    Mesher mesher;
    mesher.AddAll(parts, Mat4(1), {}, 1);
    // A member of a local object is not moved by a plain return, so without std::move the meshes
    // would be copied.
    return std::move(mesher.meshes);
}

}  // namespace Engine
