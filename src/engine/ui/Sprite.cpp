#include "engine/ui/Sprite.h"

#include <sstream>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float LargestSide = 4096;
constexpr const char* Spaces = " \t\r\n";

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(std::string(otherwise));
}

/// Checks that every tag is closed in order, and returns what stands in the first one.
std::string_view RootTag(std::string_view svg) {
    std::string_view root;
    std::vector<std::string_view> open;
    for (auto start = svg.find('<'); start != svg.npos; start = svg.find('<', start)) {
        const auto end = svg.find(svg.substr(start).starts_with("<!--") ? "-->" : ">", start);
        Require(end != svg.npos && end > start + 1, "a tag is cut short");
        const std::string_view tag = svg.substr(start + 1, end - start - 1);
        start = end;
        if (tag.front() == '!' || tag.front() == '?') continue;
        Require(std::ranges::count(tag, '"') % 2 == 0 && tag.find('<') == tag.npos, "a tag is malformed");
        if (root.empty()) root = tag;
        const std::string_view name = tag.substr(0, tag.find_first_of(Spaces));
        if (tag.front() == '/') {
            Require(!open.empty() && open.back() == name.substr(1), "its tags are not closed in order");
            open.pop_back();
        } else if (tag.back() != '/') {
            open.push_back(name);
        }
    }
    Require(root.starts_with("svg"), "this is not an SVG picture");
    Require(open.empty(), "a tag is never closed");
    return root;
}

/// The numbers in an attribute; none when the tag lacks it.
std::optional<std::vector<float>> Numbers(std::string_view tag, std::string_view attribute) {
    const std::string opening = fmt::format(" {}=\"", attribute);
    const auto start = tag.find(opening);
    if (start == tag.npos) return std::nullopt;
    std::istringstream text{std::string(tag.substr(start + opening.size()))};
    std::vector<float> numbers;
    for (float number = 0; text >> number;) numbers.push_back(number);
    return numbers;
}

float Side(std::string_view root, std::string_view attribute) {
    const auto numbers = Numbers(root, attribute);
    Require(numbers && numbers->size() == 1 && numbers->front() >= 1 && numbers->front() <= LargestSide,
            fmt::format("the picture needs a {} from 1 to {}", attribute, LargestSide));
    return numbers->front();
}

}  // namespace

REGISTER_TYPE(Sprite, ".svg");

void Sprite::Read(std::string bytes) {
    _svg = std::move(bytes);
    std::string root(RootTag(_svg));
    std::ranges::replace_if(
        root, [](char letter) { return std::string_view(Spaces).find(letter) != std::string::npos; }, ' ');
    _size = {Side(root, "width"), Side(root, "height")};
    const auto slice = Numbers(root, "data-slice");
    if (!slice) return;
    Require(slice->size() == 4 && std::ranges::min(*slice) >= 0, "data-slice must be \"left top right bottom\"");
    _borders = {(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
    Require(_borders[0] + _borders[2] <= _size.x && _borders[1] + _borders[3] <= _size.y,
            "the borders in data-slice are larger than the picture");
}

}  // namespace Engine
