#pragma once

#include <unordered_map>

#include "engine/ui/draw/Brush.h"
#include "engine/ui/draw/Font.h"

namespace Engine {

/// Draws texts, and keeps their layouts for as long as they stay the same and on show.
class TextPainter {
public:
    void Paint(UiBatch& batch, const Text& text, const Brush& brush);
    /// Drops the layouts of the texts that were not painted since the last call.
    void ForgetUnused();

private:
    struct Layout {
        std::string text;
        TextStyle style;
        Rect rect;
        std::vector<PlacedLetter> letters;
        bool used = false;
    };

    const std::vector<PlacedLetter>& LettersOf(const Text& text, const Rect& rect);
    /// `swell` is how far beyond its edge the letter is filled, as a share of its size.
    void AddLetter(UiBatch& batch, const PlacedLetter& letter, float swell, Pixel color, const Brush& brush);

    Font _font;
    std::unordered_map<std::uint64_t, Layout> _layouts;
};

}  // namespace Engine
