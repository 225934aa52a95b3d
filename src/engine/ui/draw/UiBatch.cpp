/*
 * Triangles gather here until the state changes, the atlas fills up or the caller flushes, and
 * then go out in one indexed draw. SetState has to come before the AddGrid calls it is meant for,
 * because a flush applies the current state to everything gathered. Pictures are packed into the
 * atlas on shelves, rows that fill from left to right. Gathered vertices hold texel positions in
 * the present atlas, so they must be drawn before it is started afresh.
 */
#include "engine/ui/draw/UiBatch.h"

#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

constexpr int SmallAtlas = 2048;
constexpr int LargeAtlas = 4096;
constexpr float LargeScreenScale = 1.5f;
/// Clear texels round each picture, which keep its neighbours out of the filter.
constexpr int Gutter = 2;
constexpr int ShelfStep = 16;

}  // namespace

UiBatch::UiBatch() {
    _array.Bind();
    // These must follow the order and types of UiVertex: position, texel, colour as four bytes,
    // edge, sweep.
    _vertexBuffer.Feed({{4}, {2}, {4, GL_UNSIGNED_BYTE}, {2}, {1}});
    StartAtlas();
}

void UiBatch::SetState(const UiDrawState& state) {
    if (state == _state) return;
    Flush();
    _state = state;
}

void UiBatch::AddGrid(std::span<const UiVertex> vertices, std::size_t columns) {
    const std::size_t first = _vertices.size();
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Every vertex with a row above it starts a quad, except the last of its row. Of 16 vertices
    // in 4 columns, 0 to 11 are visited and 3, 7 and 11 skipped, which leaves 9 quads.
    for (std::size_t i = 0; i + columns < vertices.size(); ++i) {
        if ((i + 1) % columns == 0) continue;
        const auto corner = static_cast<GLuint>(first + i);
        const auto above = static_cast<GLuint>(corner + columns);
        _indices.insert(_indices.end(), {corner, corner + 1, above, above, corner + 1, above + 1});
    }
}

void UiBatch::Flush() {
    if (_indices.empty()) return;
    UseProgram();
    ApplyClip();
    _atlas->Bind();
    _array.Bind();
    _vertexBuffer.Upload(_vertices);
    _indexBuffer.Upload(_indices);
    Gl::DrawIndexed(0, _indices.size());
    // Left on, the scissor would also cut whatever is drawn or cleared next.
    glDisable(GL_SCISSOR_TEST);
    _vertices.clear();
    _indices.clear();
}

void UiBatch::UseProgram() const {
    const UiShading& shading = _state.shading;
    // The atlas is square, so one factor serves both axes.
    const float texelSize = 1 / static_cast<float>(_atlas->Size().x);
    // The first match wins: a blurred graphic gets neither tint nor shine, and `flat` counts only
    // without any shading.
    const Gl::Program& program = shading.blur.x > 0       ? _blurred
                                 : shading != UiShading() ? _shaded
                                 : _state.flat            ? _flat
                                                          : _plain;
    program.Use();
    program.Set("texelSize", texelSize);
    if (&program == &_blurred) program.Set("blur", shading.blur * texelSize);
    if (&program != &_shaded) return;
    program.Set("tint", shading.tint);
    program.Set("shine", shading.shine);
    program.Set("shineBand", shading.shineBand);
}

void UiBatch::ApplyClip() const {
    if (!_state.clip) return;
    glm::ivec4 viewport;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    // The corners are rounded before the size is taken, so clips that share an edge still meet
    // exactly.
    const glm::ivec4 clip = glm::round(*_state.clip);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x + clip.x, viewport.y + clip.y, clip.z - clip.x, clip.w - clip.y);
}

Rect UiBatch::Store(const Key& key, const Bitmap& bitmap) {
    const Bitmap padded = bitmap.Padded(Gutter);
    std::optional<Vec2Int> corner = FindRoom(padded.size);
    if (!corner) {
        // What is gathered still points at the old pictures, so it is drawn before they are
        // overwritten.
        Flush();
        StartAtlas();
        corner = FindRoom(padded.size);
    }
    // A padded picture must fit into an empty atlas, or value() throws here.
    _atlas->Update(corner.value(), padded.size, padded.pixels.data());
    return _places[key] = {*corner + Gutter, *corner + Gutter + bitmap.size};
}

std::optional<Vec2Int> UiBatch::FindRoom(Vec2Int size) {
    const int side = _atlas->Size().x;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // The upper limit keeps low pictures from wasting tall shelves: one 20 texels high accepts
        // heights from 20 to 46, and otherwise opens a shelf of 32.
        const bool suits = size.y <= candidate.height && candidate.height <= size.y * 3 / 2 + ShelfStep;
        return suits && candidate.used + size.x <= side;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
        if (top + height > side) return std::nullopt;
        shelf = _shelves.insert(shelf, {top, height});
    }
    // The old fill mark is the picture's left side, and the mark moves on by its width.
    return Vec2Int(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

void UiBatch::StartAtlas() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const Vec2Int size(std::min(Canvas::ScreenScale() > LargeScreenScale ? LargeAtlas : SmallAtlas, largest));
    // The old pictures are drawn over in place: a new texture would live beside the old one until the driver has
    // drawn what still uses it.
    if (!_atlas || _atlas->Size() != size) _atlas.emplace(size);
    _shelves.clear();
    // With its place forgotten, a picture is painted again when next asked for.
    _places.clear();
}

}  // namespace Engine
