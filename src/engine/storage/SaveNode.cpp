#include "engine/storage/SaveNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float LargestFloat = std::numeric_limits<float>::max();

void Expect(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("expected " + what);
}

template <class Number>
bool FitsIn(const nlohmann::json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

}  // namespace

template <class Number>
void SaveNode::ExpectWithin(SaveRange range, Number value) const {
    // What the game writes is its own business; only what it reads back must make sense.
    if (IsWriting() || range.Holds(value)) return;
    throw std::runtime_error(fmt::format("expected {} to {}, found {}", range.lowest, range.highest, value));
}

void SaveNode::Transfer(bool& value) const {
    if (IsWriting()) _json = value;
    Expect(_json.is_boolean(), "true or false");
    _json.get_to(value);
}

void SaveNode::Transfer(int& value, SaveRange range) const {
    if (IsWriting()) _json = value;
    Expect(_json.is_number_integer() && FitsIn<int>(_json), "a whole number");
    _json.get_to(value);
    ExpectWithin(range, value);
}

void SaveNode::Transfer(float& value, SaveRange range) const {
    // JSON has no infinity and no not-a-number; writing one would damage the file.
    if (IsWriting()) _json = std::isnan(value) ? 0 : Clamp(value, -LargestFloat, LargestFloat);
    Expect(_json.is_number() && FitsIn<float>(_json), "a number");
    _json.get_to(value);
    ExpectWithin(range, value);
}

void SaveNode::Transfer(std::string& value, SaveRange range) const {
    if (IsWriting()) _json = value;
    Expect(_json.is_string(), "a text");
    _json.get_to(value);
    if (IsWriting() || !range.texts || std::ranges::find(*range.texts, value) != range.texts->end()) return;
    throw std::runtime_error(fmt::format("expected one of {} known texts, found \"{}\"", range.texts->size(), value));
}

void SaveNode::Transfer(Vec3& value, SaveRange range) const {
    Field("x", value.x, range);
    Field("y", value.y, range);
    Field("z", value.z, range);
}

SaveNode SaveNode::Member(const char* name) const {
    Expect(IsWriting() || _json.contains(name), std::string("a record with ") + name);
    return {_json[name], _direction};
}

SaveNode SaveNode::Item(std::size_t index) const {
    return {_json[index], _direction};
}

std::size_t SaveNode::ListLength(std::size_t whenWriting) const {
    if (IsWriting()) _json = nlohmann::json::array_t(whenWriting);
    Expect(_json.is_array(), "a list");
    return _json.size();
}

}  // namespace Engine
