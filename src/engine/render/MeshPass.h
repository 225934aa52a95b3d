#pragma once

#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/View.h"

namespace Engine {

struct Mesh;

/// Draws models and chunks, toon-shaded. All that show one mesh take one draw call, outlines included.
class MeshPass {
public:
    MeshPass();

    /// Keeps what the view sees, and sorts it for the two calls below.
    void Prepare(const DrawList& list, const View& view);
    void DrawSolid() const { Draw(0, _solidCount); }
    void DrawBlended() const { Draw(_solidCount, _entries.size()); }

private:
    /// A mesh on the GPU. Its hull's indices follow its surface's.
    struct GpuMesh {
        GpuMesh(const Mesh& mesh, std::size_t meshNumber);

        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
        std::size_t surfaceCount;
        std::size_t hullCount;
        std::size_t number;
        Vec3 center{};
        float radius = 0;
    };

    struct GpuModel {
        Ref<const Model> source;
        std::shared_ptr<std::vector<GpuMesh>> slots;
    };

    /// What differs between the things in one draw call, as the shader reads it.
    struct Instance {
        glm::mat3x4 poseRows;
        Color color;
        Color overlay;
        Vec3 outlineColor{};
        float outlineWidth = 0;
        float gloss = 0;
        float rim = 0;
        float unlit = 0;
        float additive = 0;
    };

    /// What the things in one draw call have in common.
    struct Batch {
        const GpuMesh* mesh;
        bool outlined;
        bool mirrored;
        bool radial;

        bool operator==(const Batch&) const = default;
    };

    struct Entry {
        Batch batch;
        Blend blend;
        float order;
        std::size_t instance;
    };

    const std::vector<GpuMesh>& Uploaded(const Model& model);
    void AddModel(const PlacedModel& placed, const View& view);
    void Add(const GpuMesh& mesh, const Mat4& pose, const Material& material, Instance instance, const View& view);
    void SortAndUpload();
    void SetUniforms(const Atmosphere& atmosphere, const View& view) const;
    void Draw(std::size_t first, std::size_t end) const;

    Gl::Program _toon{"toon"};
    Gl::Program _radial{"toon", "radial"};
    Gl::Buffer _instanceBuffer;
    GpuMesh _chunk;
    Material _chunkMaterial;
    std::unordered_map<std::uint64_t, GpuModel> _models;
    std::size_t _meshesUploaded = 0;

    std::vector<Entry> _entries;
    std::vector<Instance> _instances;
    std::vector<Instance> _sortedInstances;
    std::size_t _solidCount = 0;
};

}  // namespace Engine
