#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace Engine {

using Pixel = glm::u8vec4;

/// Pixels with their alpha multiplied in, in rows from the top down.
struct Bitmap {
    explicit Bitmap(Vec2Int bitmapSize = {}) : size(bitmapSize), pixels(size.x * size.y, Pixel(0)) {}
    /// Takes over a surface with straight alpha, and frees it. None gives an empty bitmap.
    static Bitmap Adopt(SDL_Surface* surface);

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    /// With a clear border all round.
    Bitmap Padded(int border) const;

    Vec2Int size;
    std::vector<Pixel> pixels;
};

/// From channels between 0 and 1.
inline Pixel ToPixel(const Vec4& color) {
    return Pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace Engine
