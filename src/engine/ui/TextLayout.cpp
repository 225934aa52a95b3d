/*
 * Turns marked-up text into placed letters in three steps: MarkupReader gives each letter its size
 * and colour, BreakIntoLines cuts the letters into lines at full size, and Place scales and aligns
 * them. LayOutText repeats the breaking at smaller scales until the block fits or the smallest
 * scale is reached. Lines are spans into the letters that were read, so those must outlive the
 * block.
 */
#include "engine/ui/TextLayout.h"

#include <bit>
#include <charconv>
#include <span>

#include "engine/assets/Palette.h"

namespace Engine {
namespace {

// From one baseline to the next, as a share of the largest letter in the lower line.
constexpr float LinePitch = 1.12f;
/// Kept free above the capitals and below the baseline alike, so that it is the capitals that look centred.
constexpr float Headroom = 0.15f;
constexpr float ShrinkStep = 0.96f;
constexpr float NoLimit = std::numeric_limits<float>::infinity();
constexpr float LargestTagScale = 10;

using Letters = std::vector<PlacedLetter>;

/// Takes one UTF-8 character off the front; a broken one reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    // A stray continuation byte or an impossible lead costs just itself. For a good pair such as
    // C3 A9, the length is 2, the lead leaves 3, and 3 << 6 | 0x29 gives E9.
    if (length == 1 || length > 4) return U'?';
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3f);
    }
    return code;
}

std::optional<Color> ColorNamed(std::string_view name) {
    if (name.starts_with('#')) return Color::Parse(name);
    // The plain names take the game's own shades.
    if (name == "yellow") name = "gold";
    if (name == "red") name = "danger";
    if (name == "green") name = "fine";
    return Palette::Find(std::string(name));
}

// For a text of size 24, "150%" gives 36 and "30" gives 30, while "30px" is refused. Without a
// number the size stays 0 and is refused too.
std::optional<float> SizeFrom(std::string_view value, float textSize) {
    float size = 0;
    const std::string_view unit(std::from_chars(value.begin(), value.end(), size).ptr, value.end());
    if (unit == "%") size *= textSize / 100;
    if (!(size > 0) || (unit != "%" && !unit.empty())) return std::nullopt;
    return std::min(size, textSize * LargestTagScale);
}

/// Turns marked-up text into letters. What is not a known tag is shown as it stands.
class MarkupReader {
public:
    explicit MarkupReader(float size) : _sizes{size} {}

    Letters Read(std::string_view text) {
        Letters letters;
        while (!text.empty()) {
            // A '<' that is never closed, or whose tag is refused, is taken as one plain letter,
            // and reading goes on right behind it.
            const auto end = text.front() == '<' ? text.find('>') : text.npos;
            if (end != text.npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                letters.push_back({TakeCharacter(text), _sizes.back(), _colors.back()});
            }
        }
        while (!letters.empty() && letters.back().code == U'\n') letters.pop_back();
        return letters;
    }

private:
    bool ApplyTag(std::string_view tag) {
        // Without a '=', npos + 1 wraps round to 0, so the value of "#ff0000" is the whole tag,
        // with the hash that ColorNamed looks for.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        if (tag.starts_with("color=") || tag.starts_with('#')) return Open(_colors, ColorNamed(value));
        // A percentage refers to the text's own size at the front of the stack, so nested size
        // tags do not multiply.
        return tag.starts_with("size=") && Open(_sizes, SizeFrom(value, _sizes.front()));
    }

    static bool Open(auto& stack, const auto& value) {
        if (value) stack.emplace_back(*value);
        return value.has_value();
    }

    // The bottom entry is the text's own and stays, so that back() is valid in Read. A closing tag
    // too many is swallowed without effect.
    static bool Close(auto& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
};

struct Line {
    std::span<const PlacedLetter> letters;
    float width = 0;
    /// Below the top of the block.
    float baseline = 0;
};

/// A text broken into lines at its full size.
struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
};

bool IsBlank(const PlacedLetter& letter) {
    return letter.code <= U' ';
}

// A blank or missing neighbour counts as 0, so nothing kerns across a gap. Control characters such
// as tabs are as wide as a space.
float AdvanceAt(std::span<const PlacedLetter> letters, std::size_t index, FontMetrics& font) {
    const char32_t next = index + 1 < letters.size() && !IsBlank(letters[index + 1]) ? letters[index + 1].code : 0;
    return font.Advance(std::max(letters[index].code, U' '), next) * letters[index].size;
}

/// Takes as much off the front as fits the width, and the blank that it breaks at.
Line TakeLine(std::span<const PlacedLetter>& rest, float limit, FontMetrics& font, bool& splitsWord) {
    // The line ends at its last visible letter, so blanks after it add no width; wholeWords is the
    // line as it stood at the last blank. With letters and blanks 1 wide and a limit of 5, "ab
    // cdef" overflows at the e, gives "ab" and leaves "cdef".
    Line line;
    Line wholeWords;
    float pen = 0;
    std::size_t taken = 0;
    for (; taken < rest.size() && rest[taken].code != U'\n'; ++taken) {
        pen += AdvanceAt(rest, taken, font);
        if (IsBlank(rest[taken])) {
            wholeWords = line;
        } else if (pen <= limit || line.letters.empty()) {
            line = {rest.first(taken + 1), pen};
        } else {
            // With no whole word to fall back on, the line breaks inside the word. The first
            // visible letter is taken even when it is too wide, so each call shortens the rest.
            splitsWord |= wholeWords.letters.empty();
            if (!wholeWords.letters.empty()) line = wholeWords;
            rest = {std::find_if_not(rest.begin() + std::ssize(line.letters), rest.end(), IsBlank), rest.end()};
            return line;
        }
    }
    // Steps over the line break too, except at the end of the text, where there is none.
    rest = rest.subspan(std::min(taken + 1, rest.size()));
    return line;
}

Block BreakIntoLines(std::span<const PlacedLetter> rest, const TextStyle& style, float limit, FontMetrics& font) {
    Block block;
    while (!rest.empty()) {
        Line line = TakeLine(rest, style.wrap ? limit : NoLimit, font, block.splitsWord);
        // An empty line is as high as the text's own size.
        const float size =
            line.letters.empty() ? style.size : std::ranges::max(line.letters, {}, &PlacedLetter::size).size;
        // At size 24 and a cap height of 0.7, the first baseline is at 24 * 0.85 = 20.4 and the
        // second 26.88 further down.
        line.baseline = block.lines.empty() ? size * (Headroom + font.CapHeight())
                                            : block.lines.back().baseline + size * LinePitch * style.lineSpacing;
        block.size = {std::max(block.size.x, line.width), line.baseline + size * Headroom};
        block.lines.push_back(line);
    }
    return block;
}

Letters Place(const Block& block, float scale, Vec2 align, const Rect& rect, FontMetrics& font) {
    Letters placed;
    const Vec2 origin = PointIn(rect, align);
    for (const Line& line : block.lines) {
        // The pen is relative to the origin, with y pointing up. Centred, a block 40 high has its
        // top 20 above the origin, and each line starts half its own width to the left.
        Vec2 pen(-line.width * align.x, block.size.y * (1 - align.y) - line.baseline);
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            const PlacedLetter& letter = line.letters[i];
            if (!IsBlank(letter))
                placed.push_back({letter.code, letter.size * scale, letter.color, origin + pen * scale});
            pen.x += AdvanceAt(line.letters, i, font);
        }
    }
    return placed;
}

}  // namespace

Letters LayOutText(std::string_view text, const TextStyle& style, const Rect& rect, FontMetrics& font) {
    const Letters letters = MarkupReader(style.size).Read(text);
    const Vec2 room = glm::mix(Vec2(NoLimit), rect.Size(), glm::greaterThan(rect.Size(), Vec2(0)));
    // A minSize above the size gives 1, so nothing shrinks. With 24 and 12 it is 0.5, which is
    // reached on the 18th try at the latest.
    const float smallest = Clamp(style.minSize / style.size, 0.01f, 1);
    for (float scale = 1;; scale = std::max(scale * ShrinkStep, smallest)) {
        // Widening the room by 1 / scale stands in for shrinking the letters, which can then stay
        // as they were read.
        const Block block = BreakIntoLines(letters, style, room.x / scale, font);
        const bool fits = !block.splitsWord && glm::all(glm::lessThanEqual(block.size, room / scale));
        // The comparison is exact because std::max returns smallest itself. Text that does not fit
        // even then is placed anyway and sticks out.
        if (fits || scale == smallest) return Place(block, scale, ShareOf(style.align), rect, font);
    }
}

}  // namespace Engine
