/*
 * Reads an SVG picture's text, size and slice borders, and refuses what breaks its limits. Read
 * checks the byte count, then MarkupOf goes through the tags once, checking their nesting and
 * counting elements and path segments. It hands back the first tag, from which Read takes the
 * width, the height and the optional borders. A failed check throws std::runtime_error through
 * Require.
 */
#include "engine/ui/Sprite.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float LargestSide = 4096;
constexpr const char* Spaces = " \t\r\n";

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

/// How many path segments a command stands for: a command letter followed by more numbers than it takes repeats
/// itself (implicitly) as often as they fill it.
std::size_t SegmentsOf(char command, std::size_t numbers) {
    constexpr std::string_view Commands = "MLTHVCSQAZ";
    // Matches Commands place by place, so a change to one needs the same change in the other.
    constexpr std::size_t NumbersTaken[] = {2, 2, 2, 1, 1, 6, 4, 4, 7, 0};
    const auto at = Commands.find(static_cast<char>(std::toupper(static_cast<unsigned char>(command))));
    // An unknown letter is taken to use one number per segment, which gives the highest count.
    const std::size_t taken = at == Commands.npos ? 1 : NumbersTaken[at];
    // Rounds up: C takes 6 numbers, so 12 make two segments and 13 make three. A command without
    // numbers still counts as one.
    return taken == 0 ? 1 : std::max<std::size_t>(1, (numbers + taken - 1) / taken);
}

/// The segments of a path's `d` or a polygon's `points`.
std::size_t SegmentsIn(std::string_view data, bool isPath) {
    std::size_t segments = 0;
    std::size_t numbers = 0;
    // Points have no command letters, so they start as if after an L; a path counts nothing before
    // its first letter.
    char command = isPath ? '\0' : 'L';
    bool inNumber = false;
    bool hasDot = false;
    bool inExponent = false;
    for (const char letter : data) {
        const bool isDigit = letter >= '0' && letter <= '9';
        const bool startsNumber = isDigit || letter == '.' || letter == '-' || letter == '+';
        // Numbers may touch: "1.5.5" is two because of the second dot, and "10-5" is two because
        // of the sign, but "1e-5" is one.
        const bool goesOn = inNumber && (isDigit || (letter == '.' && !hasDot && !inExponent) ||
                                         ((letter == '-' || letter == '+') && inExponent));
        // Must come before the test for letters, or the e of an exponent would pass for a command.
        if (inNumber && (letter == 'e' || letter == 'E')) {
            inExponent = true;
            continue;
        }
        if (goesOn) {
            hasDot |= letter == '.';
            inExponent = false;
            continue;
        }
        inNumber = startsNumber;
        hasDot = letter == '.';
        inExponent = false;
        if (startsNumber) {
            ++numbers;
        } else if (std::isalpha(static_cast<unsigned char>(letter))) {
            // A new letter ends the run of the command before it, whose numbers are complete now;
            // the last run is added after the loop.
            if (command) segments += SegmentsOf(command, numbers);
            command = letter;
            numbers = 0;
        }
    }
    if (command) segments += isPath ? SegmentsOf(command, numbers) : numbers / 2;
    return segments;
}

/// The value of an attribute of a tag, or nothing when the tag lacks it.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    for (auto at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
        // Looking for d, this passes over the end of "id"; the test for =" below passes over the
        // start of "data-slice".
        const bool standsAlone = at > 0 && std::string_view(Spaces).find(tag[at - 1]) != std::string_view::npos;
        const auto quote = at + name.size();
        if (!standsAlone || !tag.substr(quote).starts_with("=\"")) continue;
        const auto end = tag.find('"', quote + 2);
        return tag.substr(quote + 2, end - quote - 2);
    }
    return {};
}

// The root is a view into the text given to MarkupOf, so it is good only as long as that text.
struct Markup {
    /// What stands in the first tag.
    std::string_view root;
    std::size_t elements = 0;
    std::size_t segments = 0;
};

/// Checks that every tag is closed in order, and counts what the picture holds.
Markup MarkupOf(std::string_view svg) {
    Markup markup;
    std::vector<std::string_view> open;
    for (auto start = svg.find('<'); start != svg.npos; start = svg.find('<', start)) {
        // A comment may hold a > of its own, so it is followed to its full closing mark.
        const auto end = svg.find(svg.substr(start).starts_with("<!--") ? "-->" : ">", start);
        // The second condition refuses "<>", so the tag has a first and a last character to look
        // at below.
        Require(end != svg.npos && end > start + 1, "a tag is cut short");
        const std::string_view tag = svg.substr(start + 1, end - start - 1);
        // Moved on before any continue, so that each way through the loop gets past this tag.
        start = end;
        if (tag.front() == '!' || tag.front() == '?') continue;
        // A > inside a quoted value ends the tag too early, which leaves an odd number of quotes
        // and is refused here.
        Require(std::ranges::count(tag, '"') % 2 == 0 && tag.find('<') == tag.npos, "a tag is malformed");
        if (markup.root.empty()) markup.root = tag;
        const std::string_view name = tag.substr(0, tag.find_first_of(Spaces));
        if (tag.front() == '/') {
            Require(!open.empty() && open.back() == name.substr(1), "its tags are not closed in order");
            open.pop_back();
            continue;
        }
        // A tag that closes itself, such as "<g/>", has no closing tag to wait for.
        if (tag.back() != '/') open.push_back(name);
        // Checked at each element, so counting stops at the first one over the limit.
        Require(
            ++markup.elements <= Sprite::MostElements,
            fmt::format("the picture holds more than {} elements, the most that a picture may", Sprite::MostElements));
        markup.segments += SegmentsIn(Attribute(tag, "d"), true) + SegmentsIn(Attribute(tag, "points"), false);
        Require(markup.segments <= Sprite::MostSegments,
                fmt::format("the picture's paths hold more than {} segments, the most that a picture's may",
                            Sprite::MostSegments));
    }
    Require(markup.root.starts_with("svg"), "this is not an SVG picture");
    Require(open.empty(), "a tag is never closed");
    return markup;
}

/// The numbers in an attribute; none when the tag lacks it.
std::optional<std::vector<float>> Numbers(std::string_view tag, std::string_view attribute) {
    // The leading space keeps "stroke-width" from passing for "width". It also means that other
    // white space before the name must have been turned into spaces, as Read does.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const auto start = tag.find(opening);
    if (start == tag.npos) return std::nullopt;
    std::istringstream text{std::string(tag.substr(start + opening.size()))};
    std::vector<float> numbers;
    // Ends at the first thing that is not a number, such as the closing quote.
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

float Side(std::string_view root, std::string_view attribute) {
    const auto numbers = Numbers(root, attribute);
    // Exactly one number is accepted, so "32 32" is refused.
    Require(numbers && numbers->size() == 1 && numbers->front() >= 1 && numbers->front() <= LargestSide,
            fmt::format("the picture needs a {} from 1 to {}", attribute, LargestSide));
    return numbers->front();
}

}  // namespace

REGISTER_TYPE(Sprite, ".svg");

void Sprite::Read(std::string bytes) {
    // The size is rounded up for the message: 1025 bytes show as 2 KB.
    Require(bytes.size() <= MostBytes, fmt::format("the picture holds {} KB, more than the {} KB that a picture may",
                                                   (bytes.size() + 1023) >> 10, MostBytes >> 10));
    _svg = std::move(bytes);
    // A copy, because its white space is changed for Numbers while _svg keeps the text as it came.
    std::string root(MarkupOf(_svg).root);
    std::ranges::replace_if(
        root, [](char letter) { return std::string_view(Spaces).find(letter) != std::string::npos; }, ' ');
    _size = {Side(root, "width"), Side(root, "height")};
    const auto slice = Numbers(root, "data-slice");
    if (!slice) return;
    Require(slice->size() == 4 && std::ranges::min(*slice) >= 0, "data-slice must be \"left top right bottom\"");
    _borders = {(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
    // Opposite borders may meet but not overlap: at a width of 32, left 20 and right 12 pass, left
    // 20 and right 16 do not.
    Require(_borders[0] + _borders[2] <= _size.x && _borders[1] + _borders[3] <= _size.y,
            "the borders in data-slice are larger than the picture");
}

}  // namespace Engine
