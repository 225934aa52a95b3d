/*
 * Turns one data node into a plain value: numbers, text, vectors, colours, curves and enumerators.
 * The traits in the header pick the overload by the type of the field. A value that does not fit
 * is refused through the node itself. Vectors share one template that reads component by
 * component, and a colour is either parsed from its digits or looked up in the palette.
 */
#include "engine/assets/FieldTraits.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/assets/Palette.h"
#include "engine/core/Run.h"

namespace Engine {
namespace {

// A single number is read once for each component, so 2 gives (2, 2, 2) in a Vec3. A list must
// match the length exactly.
template <class Vector>
void ReadVector(const DataNode& node, Vector& vector) {
    if (!node.IsScalar() && (!node.IsList() || std::ssize(node.items) != Vector::length())) {
        node.FailExpecting(fmt::format("a list of {} numbers", Vector::length()));
    }
    for (int i = 0; i < Vector::length(); ++i) {
        ReadValue(node.IsScalar() ? node : node.items[static_cast<std::size_t>(i)], vector[i]);
    }
}

// "ink 0.5" splits at its first space into the name "ink" and the alpha "0.5". The alpha is read
// from a copy of the node, which keeps the node's origin.
std::optional<Color> PaletteColor(const DataNode& node) {
    const auto space = node.text.find(' ');
    const std::optional<Color> color = Palette::Find(node.text.substr(0, space));
    if (!color || space == std::string::npos) return color;
    DataNode alpha = node;
    alpha.text = node.text.substr(space + 1);
    return color->WithAlpha(alpha.AsFloat());
}

}  // namespace

void ReadValue(const DataNode& node, bool& value) {
    value = node.AsBool();
}
void ReadValue(const DataNode& node, int& value) {
    value = node.AsInt();
}
void ReadValue(const DataNode& node, float& value) {
    value = node.AsFloat();
}
void ReadValue(const DataNode& node, std::string& value) {
    value = node.AsText();
}
void ReadValue(const DataNode& node, Vec2& value) {
    ReadVector(node, value);
}
void ReadValue(const DataNode& node, Vec2Int& value) {
    ReadVector(node, value);
}
void ReadValue(const DataNode& node, Vec3& value) {
    ReadVector(node, value);
}
void ReadValue(const DataNode& node, Vec4& value) {
    ReadVector(node, value);
}

// The result of AsFloat is dropped and the text is parsed again, so that the value keeps the
// digits a float would lose.
void ReadValue(const DataNode& node, double& value) {
    node.AsFloat();
    std::from_chars(node.text.data(), node.text.data() + node.text.size(), value);
}

// Without the test, -1 would wrap to 4294967295 in the cast.
void ReadValue(const DataNode& node, unsigned& value) {
    if (node.AsInt() < 0) node.FailExpecting("a whole number that is not negative");
    value = static_cast<unsigned>(node.AsInt());
}

void ReadValue(const DataNode& node, Color& value) {
    const std::optional<Color> color = node.text.starts_with('#') ? Color::Parse(node.text) : PaletteColor(node);
    if (!color) node.FailExpecting("a colour of the palette, or \"#rrggbb\" in quotes");
    value = *color;
}

void ReadValue(const DataNode& node, Curve& value) {
    value.keys.clear();
    for (const DataNode& key : node.AsList()) {
        // A key has to be a list, because ReadVector would take a lone 5 as the key (5, 5).
        key.AsList();
        ReadValue(key, value.keys.emplace_back());
    }
    if (!std::ranges::is_sorted(value.keys, {}, [](Vec2 key) { return key.x; })) {
        node.Fail("the keys of a curve must rise in time");
    }
}

// The position in `names` is the enumerator's value: "C" in {"A", "", "C"} gives 2. Empty names
// are gaps, so empty text is refused before it can match one, and the message leaves them out.
std::size_t ReadEnumerator(const DataNode& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.text);
    if (node.text.empty() || found == names.end()) {
        std::vector<std::string_view> known(names.begin(), names.end());
        std::erase(known, std::string_view());
        node.FailExpecting(fmt::format("one of {}", fmt::join(known, ", ")));
    }
    return static_cast<std::size_t>(found - names.begin());
}

}  // namespace Engine
