#pragma once

#include <string>

#include "engine/ui/Anchor.h"
#include "engine/ui/Graphic.h"

namespace Engine {

inline constexpr Color InkColor{0.106f, 0.082f, 0.2f, 1};

/// What decides where the letters of a text stand.
struct TextStyle {
    float size = 24;
    /// How far it may shrink to fit.
    float minSize = 12;
    Align align = Align::Center;
    bool wrap = true;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// A wrapped, outlined label that shrinks to fit its rectangle. It understands <color=yellow>, <#rrggbb> and
/// <size=...>.
class Text : public Graphic {
public:
    static constexpr float ThickestOutline = 0.2f;

    void Describe(Fields& fields) override;

    std::string text;
    TextStyle style;
    /// As a share of the letters' size.
    float outline = 0.13f;
    Color outlineColor = InkColor;
};

}  // namespace Engine
