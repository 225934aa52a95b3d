/*
 * Turns a frame's draw list into sorted batches of instances and draws them with the toon shaders.
 * Prepare uploads models it has not met, drops what the view cannot see, sorts the rest with
 * solids first, and sets the uniforms. DrawSolid and DrawBlended then draw the two ends of that
 * one sorted list, so they need a Prepare before them. Entry number i and instance record number i
 * describe the same thing, which lets a batch be drawn as a range of both.
 */
#include "engine/render/MeshPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"

namespace Engine {
namespace {

/// The highlight sits up and to the left on screen, where no floor or wall that faces the camera can catch it.
constexpr float HighlightOffset = 0.55f;
// The mesh's own attributes take locations 0 to 3, and the seven of an instance follow at 4 to 10.
// Both must match the shaders.
constexpr GLuint FirstInstanceLocation = 4;
/// Below this scale an outline thins with its object, so that what shrinks away leaves no dot of ink.
constexpr float FullOutlineScale = 0.5f;

Mesh ChunkMesh() {
    constexpr float Roundness = 0.2f;
    constexpr float Detail = 0.5f;
    // A lone part without a slot of its own goes to slot 0, so there is a first mesh to take.
    return MeshesOf({{.shape = Primitive::Box, .finish = {.outline = false, .detail = Detail}, .round = Roundness}})[0];
}

/// The materials laid on top of each other, as a colour multiplied by its alpha.
Color OverlayOf(std::span<const Ref<Material>> materials) {
    Color overlay = Colors::Clear;
    for (const Ref<Material>& material : materials) {
        // From clear, half-strength red gives (0.5, 0, 0) with alpha 0.5. Half-strength blue on
        // top gives (0.25, 0, 0.5) with alpha 0.75. Empty slots are passed over.
        if (material) overlay = Lerp(overlay, material->color.WithAlpha(1), material->color.a);
    }
    return overlay;
}

}  // namespace

MeshPass::GpuMesh::GpuMesh(const Mesh& mesh, std::size_t meshNumber)
    : surfaceCount(mesh.surface.size()), hullCount(mesh.hull.size()), number(meshNumber) {
    std::vector<std::uint32_t> all = mesh.surface;
    all.insert(all.end(), mesh.hull.begin(), mesh.hull.end());
    // The layout must be bound before the indices are uploaded, because the vertex array records
    // the index buffer. Otherwise they would join whichever array was bound before.
    layout.Bind();
    indices.Upload(all, GL_STATIC_DRAW);
    vertices.Upload(mesh.vertices, GL_STATIC_DRAW);
    // Position, normal and colour, then spot, glow and hull packed into one attribute of four
    // floats. It must follow the field order of MeshVertex.
    vertices.Feed({{3}, {3}, {4}, {4}});

    if (mesh.vertices.empty()) return;
    Bounds bounds{mesh.vertices[0].position, mesh.vertices[0].position};
    for (const MeshVertex& vertex : mesh.vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    center = bounds.Center();
    // Half the diagonal of the box, so the sphere encloses every vertex: a box of 2 by 2 by 1 has
    // a radius of 1.5.
    radius = Length(bounds.Size()) / 2;
}

MeshPass::MeshPass() : _chunk(ChunkMesh(), 0) {}

void MeshPass::Prepare(const DrawList& list, const View& view) {
    // This goes first, as Uploaded reads the source of each entry that is left. Meshes shared with
    // another model live on through its shared pointer.
    std::erase_if(_models, [](const auto& entry) { return !entry.second.source; });
    _entries.clear();
    _instances.clear();
    for (const PlacedModel& placed : list.models) AddModel(placed, view);
    for (const Chunk& chunk : list.chunks) {
        const Mat4 pose = glm::translate(Mat4(1), chunk.position) * glm::mat4_cast(chunk.rotation);
        Add(_chunk, glm::scale(pose, Vec3(chunk.size)), _chunkMaterial,
            {.color = chunk.color, .overlay = Colors::Clear}, view);
    }
    SortAndUpload();
    SetUniforms(list.atmosphere, view);
}

const std::vector<MeshPass::GpuMesh>& MeshPass::Uploaded(const Model& model) {
    const std::uint64_t key = Identity(&model).Key();
    if (const auto known = _models.find(key); known != _models.end()) return *known->second.slots;

    // A model written in place is loaded anew for each use of its template, but those should still be drawn together.
    const auto twin =
        std::ranges::find_if(_models, [&](const auto& other) { return other.second.source->Parts() == model.Parts(); });
    const auto slots = twin != _models.end() ? twin->second.slots : std::make_shared<std::vector<GpuMesh>>();
    // The list is filled in one go, before anything points into it. Entries keep pointers to its
    // elements, so it must not grow later.
    if (slots->empty()) {
        for (const Mesh& mesh : MeshesOf(model.Parts())) slots->emplace_back(mesh, ++_meshesUploaded);
    }
    _models.emplace(key, GpuModel{&model, slots});
    return *slots;
}

void MeshPass::AddModel(const PlacedModel& placed, const View& view) {
    const std::vector<GpuMesh>& slots = Uploaded(*placed.model);
    // With two slots and three materials, the third becomes the overlay. With fewer materials than
    // slots, the slots left over are not drawn.
    const std::size_t filled = std::min(slots.size(), placed.materials.size());
    Instance instance{.overlay = OverlayOf(placed.materials.subspan(filled))};
    if (const Outline* outline = placed.outline) {
        instance.outlineColor = {outline->color.r, outline->color.g, outline->color.b};
        instance.outlineWidth = outline->width;
    }
    for (std::size_t slot = 0; slot < filled; ++slot) {
        if (const Material* material = placed.materials[slot].Get())
            Add(slots[slot], *placed.pose, *material, instance, view);
    }
}

void MeshPass::Add(const GpuMesh& mesh, const Mat4& pose, const Material& material, Instance instance,
                   const View& view) {
    // The length of the longest axis, so that the sphere still covers the mesh when the scale is
    // uneven.
    const float scale = std::sqrt(std::max({SqrLength(pose[0]), SqrLength(pose[1]), SqrLength(pose[2])}));
    const Vec3 center = pose * Vec4(mesh.center, 1);
    // A radial material fades out at its rim, so it has to blend even if it is marked opaque.
    const Blend blend = material.radial && material.blend == Blend::Opaque ? Blend::Transparent : material.blend;
    const bool isSolid = blend == Blend::Opaque;
    if (mesh.surfaceCount == 0 || !(scale > 0) || (!isSolid && material.color.a <= 0)) return;
    // Tested with the full outline width, before it is thinned below.
    if (!view.Sees(center, mesh.radius * scale + instance.outlineWidth)) return;

    // The last row of a pose is always 0, 0, 0, 1, so three rows of four are enough for the
    // shader.
    instance.poseRows = glm::transpose(glm::mat4x3(pose));
    instance.color = instance.color * material.color;
    // At a scale of 0.25 the outline has half its width; from 0.5 upward it has all of it.
    instance.outlineWidth *= Clamp01(scale / FullOutlineScale);
    instance.gloss = material.gloss;
    instance.rim = material.rim;
    instance.unlit = material.unlit || material.radial ? 1 : 0;
    instance.additive = blend == Blend::Additive ? 1 : 0;

    // Small solids go first, as they hide parts of the large ones. Glass goes far to near; light adds up in any order.
    const float order = blend == Blend::Transparent ? -view.DepthOf(center) : mesh.radius;
    const Batch batch{&mesh, isSolid && instance.outlineWidth > 0, glm::determinant(glm::mat3(pose)) < 0,
                      material.radial};
    _entries.push_back({batch, blend, order, _instances.size()});
    _instances.push_back(instance);
}

void MeshPass::SortAndUpload() {
    std::ranges::sort(_entries, {}, [](const Entry& entry) {
        const Batch& batch = entry.batch;
        // Blend leads and Opaque is its lowest value, so the solids form the front of the list.
        // The mesh number and flags bring equal batches together, and the instance index settles
        // ties, so the order is the same on each run of the sort.
        return std::tuple(entry.blend, entry.order, batch.mesh->number, batch.outlined, batch.mirrored, batch.radial,
                          entry.instance);
    });
    _solidCount = std::ranges::count(_entries, Blend::Opaque, &Entry::blend);
    _sortedInstances.clear();
    for (const Entry& entry : _entries) _sortedInstances.push_back(_instances[entry.instance]);
    _instanceBuffer.Upload(_sortedInstances);
}

void MeshPass::SetUniforms(const Atmosphere& atmosphere, const View& view) const {
    const Vec3 light = Normalized(atmosphere.light);
    // Uniforms belong to a program, so each of the two needs its own set. They keep the values,
    // and Draw only has to switch programs.
    for (const Gl::Program* program : {&_toon, &_radial}) {
        program->Use();
        program->Set("worldToClip", view.worldToClip);
        program->Set("eye", view.eye);
        program->Set("toEye", -view.forward);
        program->Set("toLight", light);
        program->Set("toHighlight", Normalized((view.up - view.right) * HighlightOffset - view.forward));
        program->Set("lightColor", atmosphere.lightColor);
        program->Set("shadeColor", atmosphere.shadeColor);
        program->Set("rimColor", atmosphere.rimColor);
        program->Set("fogColor", atmosphere.background);
        program->Set("fogCenter", Vec2(atmosphere.fogCenter.x, atmosphere.fogCenter.z));
        // Sent as a reciprocal, so that the shader can multiply: a distance of 20 becomes 0.05.
        // Neither value may be zero.
        program->Set("fogScale", 1.0f / Vec2(atmosphere.fogDistance, atmosphere.fogDepth));
        program->Set("clearExtent", atmosphere.clearExtent / atmosphere.fogDistance);
    }
}

void MeshPass::Draw(std::size_t first, std::size_t end) const {
    glEnable(GL_CULL_FACE);
    while (first < end) {
        const Batch& batch = _entries[first].batch;
        // Only neighbours are merged, which keeps the sorted order. Batches A, A, B, A take three
        // draws.
        std::size_t next = first + 1;
        while (next < end && _entries[next].batch == batch) ++next;

        (batch.radial ? _radial : _toon).Use();
        // A mirrored pose reverses the winding on screen, so the front side has to be swapped or
        // culling would remove the wrong faces.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        batch.mesh->layout.Bind();
        // The instance attributes are pointed at this batch's first record, as OpenGL ES 3.0
        // cannot start a draw at a later instance. They are stored in the mesh's layout, which
        // must be bound by now.
        _instanceBuffer.Feed({{4}, {4}, {4}, {4}, {4}, {4}, {4}}, Gl::Advance::PerInstance, FirstInstanceLocation,
                             first);
        // The hull's indices follow the surface's, so a larger count is enough to draw the outline
        // in the same call.
        Gl::DrawIndexed(0, batch.mesh->surfaceCount + (batch.outlined ? batch.mesh->hullCount : 0), next - first);
        first = next;
    }
    glDisable(GL_CULL_FACE);
}

}  // namespace Engine
