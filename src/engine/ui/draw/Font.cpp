/*
 * Measures letters and turns them into distance fields with SDL_ttf. Advance and GlyphOf work on
 * demand and keep their results, so each pair is measured and each letter traced once. Trace
 * renders a letter, trims and pads it, and has FieldOf turn its coverage into distances from the
 * outline. Measures and boxes are divided by TracedSize, which makes them shares of the font size.
 */
#include "engine/ui/draw/Font.h"

#include <SDL_ttf.h>

#include "engine/device/Folders.h"

namespace Engine {
namespace {

constexpr const char* FontFile = "fonts/LeagueSpartan-ExtraBold.otf";
/// Letters are traced at this size, and their fields kept at half of it.
constexpr int TracedSize = 128;
constexpr int SpreadPixels = static_cast<int>(TracedSize * Font::Spread);
// A squared distance that stands for nothing in reach.
constexpr float Far = 1e6f;

TTF_Font* OpenFace() {
    TTF_Font* face = TTF_Init() == 0 ? TTF_OpenFont((ProgramFolder() / FontFile).c_str(), TracedSize) : nullptr;
    if (!face) throw std::runtime_error(fmt::format("Cannot open the font: {}", TTF_GetError()));
    // Hinting would bend the outlines to the pixel grid of the traced size, but the letters are
    // shown at other sizes.
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return face;
}

void CloseFace(TTF_Font* face) {
    TTF_CloseFont(face);
    TTF_Quit();
}

// The SDL_ttf calls used here take 16-bit letters, so anything beyond, such as U+1F600, becomes a
// question mark.
char16_t Narrow(char32_t letter) {
    return letter <= std::numeric_limits<char16_t>::max() ? static_cast<char16_t>(letter) : u'?';
}

/// Spreads squared distances along the rows, as far as a field reaches, and swaps rows and columns.
std::vector<float> SpreadAndTurn(const std::vector<float>& squares, int width, int height) {
    std::vector<float> turned(squares.size());
    std::vector<float> best(width);
    for (int y = 0; y < height; ++y) {
        const float* row = &squares[y * width];
        std::ranges::fill(best, Far);
        for (int step = -SpreadPixels; step <= SpreadPixels; ++step) {
            const auto cost = static_cast<float>(step * step);
            // Together with the start of x, this keeps x + step inside the row for steps either
            // way.
            const int end = std::min(width, width - step);
            for (int x = std::max(0, -step); x < end; ++x) best[x] = std::min(best[x], row[x + step] + cost);
        }
        for (int x = 0; x < width; ++x) turned[x * height + y] = best[x];
    }
    return turned;
}

/// For each pixel, how far away the letter is, or else the space around it.
std::vector<float> DistancesTo(bool letter, const Bitmap& shape) {
    std::vector<float> squares;
    for (const Pixel& pixel : shape.pixels) {
        const float covered = static_cast<float>(letter ? pixel.a : 255 - pixel.a) / 255;
        // A pixel at least half covered is at distance 0. One covered by 0.2 lies 0.3 from the
        // edge, which keeps the outline smooth between pixels.
        const float gap = std::max(0.5f - covered, 0.0f);
        squares.push_back(covered > 0 ? gap * gap : Far);
    }
    // Squared distances add up by axis, so one pass along the rows and one along the columns
    // suffice: 3 across and 4 down give 9 + 16 = 25, whose root is 5. The second turn restores the
    // rows.
    squares = SpreadAndTurn(SpreadAndTurn(squares, shape.size.x, shape.size.y), shape.size.y, shape.size.x);
    for (float& square : squares) square = std::sqrt(square);
    return squares;
}

Bitmap FieldOf(const Bitmap& shape) {
    const std::vector<float> outside = DistancesTo(true, shape);
    const std::vector<float> inside = DistancesTo(false, shape);
    // Positive inside the letter and negative outside.
    const auto depth = [&](int x, int y) { return inside[y * shape.size.x + x] - outside[y * shape.size.x + x]; };
    // Halving drops an odd last row or column, and the loops stop at twice the field's size, so x
    // + 1 and y + 1 stay inside the shape.
    Bitmap field(shape.size / 2);
    for (int y = 0; y < field.size.y * 2; y += 2) {
        for (int x = 0; x < field.size.x * 2; x += 2) {
            const float mean = (depth(x, y) + depth(x + 1, y) + depth(x, y + 1) + depth(x + 1, y + 1)) / 4;
            // The outline itself is at 0.5; SpreadPixels inside gives 1, and as far outside gives
            // 0.
            field.At(x / 2, y / 2) = ToPixel(Vec4(0.5f + mean / (2 * SpreadPixels)));
        }
    }
    return field;
}

/// Cuts the clear rows off the top and the bottom.
void Trim(Bitmap& shape) {
    const auto isInked = [](const Pixel& pixel) { return pixel.a > 0; };
    const auto first = std::ranges::find_if(shape.pixels, isInked);
    // A letter without ink stays as it is. An empty bitmap also leaves here, before the divisions
    // by its width.
    if (first == shape.pixels.end()) return;
    const auto last = std::find_if(shape.pixels.rbegin(), shape.pixels.rend(), isInked);
    // The index divided by the width is the row: in a shape 10 wide, a first inked pixel at 34
    // means 3 clear rows.
    const int top = static_cast<int>(first - shape.pixels.begin()) / shape.size.x;
    shape.size.y -= top + static_cast<int>(last - shape.pixels.rbegin()) / shape.size.x;
    shape.pixels.erase(shape.pixels.begin(), shape.pixels.begin() + top * shape.size.x);
    shape.pixels.resize(shape.size.x * shape.size.y);
}

}  // namespace

Font::Font() : _face(OpenFace(), CloseFace) {
    int top = 0;
    TTF_GlyphMetrics(_face.get(), u'H', nullptr, nullptr, nullptr, &top, nullptr);
    _capHeight = static_cast<float>(top) / TracedSize;
}

float Font::Advance(char32_t letter, char32_t next) {
    // Both letters share one 64-bit key, the first in the upper half.
    const auto [entry, isNew] = _advances.try_emplace(std::uint64_t{letter} << 32 | next);
    if (isNew) {
        // The library kerns whole strings only, so the pair is measured as one.
        const std::u16string after = next ? std::u16string{Narrow(next)} : u"";
        // Taking off the width of the next letter alone leaves this letter with its kerning, and
        // cancels the bars that WidthOf adds. A pair of 130 and a next letter of 60 give 70 / 128,
        // about 0.55.
        entry->second = static_cast<float>(WidthOf(Narrow(letter) + after) - WidthOf(after)) / TracedSize;
    }
    return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t letter) {
    const auto known = _glyphs.find(letter);
    return known != _glyphs.end() ? known->second : _glyphs[letter] = Trace(Narrow(letter));
}

int Font::WidthOf(std::u16string letters) const {
    // Between two bars, which kern with nothing, no overhang counts towards the width.
    letters = u'|' + letters + u'|';
    // One more than the size, to copy the closing zero that TTF_SizeUNICODE reads up to.
    const std::vector<Uint16> text(letters.c_str(), letters.c_str() + letters.size() + 1);
    int width = 0;
    TTF_SizeUNICODE(_face.get(), text.data(), &width, nullptr);
    return width;
}

Font::Glyph Font::Trace(char16_t letter) const {
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics(_face.get(), letter, &left, nullptr, nullptr, &top, nullptr);
    Bitmap shape = Bitmap::Adopt(TTF_RenderGlyph_Blended(_face.get(), letter, {255, 255, 255, 255}));
    Trim(shape);
    // The border leaves the field room to fall off around the letter.
    Bitmap field = FieldOf(shape.Padded(SpreadPixels));
    // With the clear rows gone, the first row of the shape is at the letter's top. Clear columns
    // were kept, so only a negative left bearing moves the start.
    const Vec2 topLeft(std::min(left, 0) - SpreadPixels, top + SpreadPixels);
    // Taken from the field and not the shape, which may have lost an odd row or column.
    const Vec2 size = field.size * 2;
    const Rect box{Vec2(topLeft.x, topLeft.y - size.y) / float{TracedSize},
                   Vec2(topLeft.x + size.x, topLeft.y) / float{TracedSize}};
    return {std::move(field), box};
}

}  // namespace Engine
