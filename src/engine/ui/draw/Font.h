#pragma once

#include <memory>
#include <unordered_map>

#include "engine/ui/TextLayout.h"
#include "engine/ui/draw/Bitmap.h"

struct _TTF_Font;

namespace Engine {

/// The game's typeface. A letter is kept as the distance to its edge, from which any size and outline draws sharply.
class Font final : public FontMetrics {
public:
    /// A field's values run from 0 at this distance outside the edge to 1 at the same inside, as a share of the size.
    static constexpr float Spread = 0.25f;

    struct Glyph {
        Bitmap field;
        /// What the field covers, from the letter's start on the baseline, as shares of the size.
        Rect box;
    };

    Font();

    float Advance(char32_t letter, char32_t next) override;
    float CapHeight() const override { return _capHeight; }
    const Glyph& GlyphOf(char32_t letter);

private:
    int WidthOf(std::u16string letters) const;
    Glyph Trace(char16_t letter) const;

    std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)> _face;
    float _capHeight = 0;
    std::unordered_map<std::uint64_t, float> _advances;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace Engine
