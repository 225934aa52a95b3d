#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace Engine {

/// The measures of a font, as shares of its size.
class FontMetrics {
public:
    /// From the start of a letter to the start of the next, which is 0 when there is none.
    virtual float Advance(char32_t letter, char32_t next) = 0;
    virtual float CapHeight() const = 0;

protected:
    ~FontMetrics() = default;
};

struct PlacedLetter {
    char32_t code = 0;
    float size = 0;
    /// From a tag; otherwise it has the text's own.
    std::optional<Color> color;
    /// Where it starts on its baseline.
    Vec2 position{0};
};

/// Reads the tags, then wraps, shrinks and aligns the text in the rectangle. A side without length sets no limit.
/// Spaces are left out of the result.
std::vector<PlacedLetter> LayOutText(std::string_view text, const TextStyle& style, const Rect& rect,
                                     FontMetrics& font);

}  // namespace Engine
