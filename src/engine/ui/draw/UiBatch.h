#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/ui/draw/Bitmap.h"

namespace Engine {

struct UiVertex {
    Vec4 position;
    /// In the atlas, from its top left.
    Vec2 texel;
    Pixel color;
    /// For a letter, the factor and the sum that turn its field into coverage; zero for a picture.
    Vec2 edge;
    /// From 0 where a shine enters the graphic to 1 where it leaves.
    float sweep;
};

/// What the dearer shader does to a graphic.
struct UiShading {
    /// Alpha is the strength of each.
    Color tint = Colors::Clear;
    Color shine = Colors::Clear;
    /// Its middle and half its width, along the sweep.
    Vec2 shineBand{0, 1};
    /// How far the smear reaches up and down, then the picture's top and bottom, in texels.
    Vec3 blur{0};

    bool operator==(const UiShading&) const = default;
};

/// What triangles must have in common to be drawn in one call.
struct UiDrawState {
    /// In screen pixels; none leaves it unclipped.
    std::optional<Vec4> clip;
    UiShading shading;
    /// Plain colour, which spares a large area the texture.
    bool flat = false;

    bool operator==(const UiDrawState&) const = default;
};

/// One stream of triangles over one atlas, drawn whenever the state changes.
class UiBatch {
public:
    /// What is in the atlas: who made the picture, and which of theirs it is.
    using Key = std::pair<std::uint64_t, int>;

    UiBatch();

    /// Where the picture is in the atlas, in texels with `min` at its top left; it is painted when it is not there. A
    /// full atlas starts afresh, so use each place before asking for the next.
    template <class Paint>
    Rect Place(const Key& key, const Paint& paint) {
        const auto known = _places.find(key);
        return known != _places.end() ? known->second : Store(key, paint());
    }

    void SetState(const UiDrawState& state);
    /// Rows of vertices, each joined to the next by quads.
    void AddGrid(std::span<const UiVertex> vertices, std::size_t columns);
    void Flush();

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Rect Store(const Key& key, const Bitmap& bitmap);
    std::optional<Vec2Int> FindRoom(Vec2Int size);
    void StartAtlas();
    void UseProgram() const;
    void ApplyClip() const;

    Gl::Program _plain{"ui"};
    Gl::Program _flat{"ui", "ui_flat"};
    Gl::Program _shaded{"ui", "ui_shaded"};
    Gl::Program _blurred{"ui", "ui_blurred"};
    Gl::VertexArray _array;
    Gl::Buffer _vertexBuffer;
    Gl::Buffer _indexBuffer{GL_ELEMENT_ARRAY_BUFFER};

    std::optional<Gl::Texture> _atlas;
    std::vector<Shelf> _shelves;
    std::map<Key, Rect> _places;

    UiDrawState _state;
    std::vector<UiVertex> _vertices;
    std::vector<GLuint> _indices;
};

}  // namespace Engine
