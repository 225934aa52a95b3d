/*
 * Each text becomes quads on the shared batch: its layout is looked up or rebuilt, then every
 * placed letter adds one quad that reads its distance field from the atlas. Layouts outlive the
 * frame, keyed by the text's identity, and painting marks them as used. ForgetUnused relies on
 * those marks, so it belongs after all the painting of a frame.
 */
#include "engine/ui/draw/TextPainter.h"

namespace Engine {
namespace {

/// Over how many pixels an edge fades.
constexpr float EdgeSoftness = 1;

}  // namespace

void TextPainter::Paint(UiBatch& batch, const Text& text, const Brush& brush) {
    const float opacity = text.color.a * brush.modulation.a;
    if (text.text.empty() || !(opacity > 0)) return;
    const float outline = Clamp(text.outline, 0, Text::ThickestOutline);
    // The sides give way by the outline's thickness, which leaves room for the outlines of the
    // outermost letters.
    const float rim = brush.rect.Size().x > 0 ? outline * text.style.size : 0;
    const std::vector<PlacedLetter>& letters = LettersOf(text, Inset(brush.rect, {rim, 0, rim, 0}));
    batch.SetState(brush.state);

    // All outlines lie under all letters. They fade ahead of the letters, or they would show through and darken them.
    const Pixel ink = brush.Paint(text.outlineColor.WithAlpha(text.outlineColor.a * text.color.a * opacity));
    // Text alpha counts twice in the ink: at 0.5, with nothing else faded, letters are painted at
    // 0.5 and a solid outline at 0.25.
    if (outline > 0 && ink.a > 0) {
        for (const PlacedLetter& letter : letters) AddLetter(batch, letter, outline, ink, brush);
    }
    for (const PlacedLetter& letter : letters) {
        const Color color = letter.color ? letter.color->WithAlpha(letter.color->a * text.color.a) : text.color;
        AddLetter(batch, letter, 0, brush.Paint(color), brush);
    }
}

void TextPainter::ForgetUnused() {
    std::erase_if(_layouts, [](const auto& entry) { return !entry.second.used; });
    for (auto& [text, layout] : _layouts) layout.used = false;
}

const std::vector<PlacedLetter>& TextPainter::LettersOf(const Text& text, const Rect& rect) {
    Layout& layout = _layouts[Identity(&text).Key()];
    // A new entry holds an empty text, which Paint never passes on, so it fails this comparison
    // and is laid out.
    if (layout.text != text.text || layout.style != text.style || layout.rect.min != rect.min ||
        layout.rect.max != rect.max) {
        layout = {text.text, text.style, rect, LayOutText(text.text, text.style, rect, _font)};
    }
    layout.used = true;
    return layout.letters;
}

void TextPainter::AddLetter(UiBatch& batch, const PlacedLetter& letter, float swell, Pixel color, const Brush& brush) {
    const Font::Glyph& glyph = _font.GlyphOf(letter.code);
    // Letters share owner 0 with the white and glow pictures, whose negative numbers no letter
    // code takes.
    const Rect texels = batch.Place({0, static_cast<int>(letter.code)}, [&]() -> const Bitmap& { return glyph.field; });

    // The fade must end inside the field, however small the letter is drawn.
    const float fade = std::min(EdgeSoftness / (letter.size * brush.pixelsPerUnit), 2 * (Font::Spread - swell));
    // Coverage is field * x + y, and is one half at `swell` outside the edge. With no swell and a
    // fade of 0.02 this gives 25 and -12: a field of 0.5 yields 0.5, 0.52 yields 1 and 0.48 yields
    // 0.
    const Vec2 edge(2 * Font::Spread / fade, (swell - Font::Spread) / fade + 0.5f);
    // The quad ends where coverage reaches 0. The limit on the fade keeps this inset from going
    // negative.
    const Rect inked = Inset(glyph.box, Vec4(Font::Spread - swell - fade / 2));

    const auto vertex = [&](float x, float y) {
        const Vec2 share = (Vec2(x, y) - glyph.box.min) / glyph.box.Size();
        return brush.Vertex(letter.position + Vec2(x, y) * letter.size, PointIn(texels, {share.x, 1 - share.y}), color,
                            edge);
    };
    const std::array corners{vertex(inked.min.x, inked.min.y), vertex(inked.max.x, inked.min.y),
                             vertex(inked.min.x, inked.max.y), vertex(inked.max.x, inked.max.y)};
    batch.AddGrid(corners, 2);
}

}  // namespace Engine
