/*
 * Converts SDL surfaces into premultiplied bitmaps and adds clear borders to them.
 */
#include "engine/ui/draw/Bitmap.h"

#include <SDL_surface.h>

namespace Engine {

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    // Frees the surface on every way out, even if making the bitmap throws.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(surface, SDL_FreeSurface);
    if (!surface) return Bitmap();
    Bitmap bitmap({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * static_cast<int>(sizeof(Pixel)));
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
    for (Pixel& pixel : bitmap.pixels) pixel = Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
    return bitmap;
}

Bitmap Bitmap::Padded(int border) const {
    Bitmap padded(size + 2 * border);
    for (int y = 0; y < size.y; ++y) std::copy_n(&At(0, y), size.x, &padded.At(border, y + border));
    return padded;
}

}  // namespace Engine
