#include "engine/storage/SaveNode.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float LargestFloat = std::numeric_limits<float>::max();
/// A value quoted in a message is cut after this many characters: a long list would drown the rest.
constexpr std::size_t LongestQuote = 80;

/// The range that a value of the type can hold at all, where the one it is read with is wider.
template <class Number>
SaveRange Within(SaveRange range) {
    return {std::max<double>(range.lowest, std::numeric_limits<Number>::lowest()),
            std::min<double>(range.highest, std::numeric_limits<Number>::max()), range.texts};
}

/// A number as people write it: 1e+308 and 1e-05 read better as 1e308 and 1e-5.
std::string Tidied(std::string text) {
    const std::size_t exponent = text.find('e');
    if (exponent == std::string::npos) return text;
    std::size_t digits = exponent + 1;
    if (text[digits] == '+') {
        text.erase(digits, 1);
    } else if (text[digits] == '-') {
        ++digits;
    }
    while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    return text;
}

/// A float's bounds as a float prints them, not with the digits of the double that holds them.
template <class Number>
std::string RangeText(SaveRange range) {
    return fmt::format("{} to {}", Tidied(fmt::format("{}", static_cast<Number>(range.lowest))),
                       Tidied(fmt::format("{}", static_cast<Number>(range.highest))));
}

/// The texts that a value may hold, named when they are few enough to read.
std::string Known(const std::vector<std::string>& texts) {
    constexpr std::size_t MostNamed = 8;
    if (texts.empty()) return "no text at all";
    if (texts.size() > MostNamed) return fmt::format("one of {} known texts", texts.size());
    std::vector<std::string> quoted;
    for (const std::string& text : texts) quoted.push_back(SaveNode::Quote(text));
    if (quoted.size() == 1) return quoted.front();
    return fmt::format("{} or {}", fmt::join(quoted.begin(), quoted.end() - 1, ", "), quoted.back());
}

}  // namespace

std::string SaveNode::Quote(const nlohmann::json& value) {
    std::string quote = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (value.is_number_float()) return Tidied(std::move(quote));
    if (quote.size() > LongestQuote) quote.replace(LongestQuote, std::string::npos, "...");
    return quote;
}

void SaveNode::Expect(bool holds, const std::string& what) const {
    if (!holds) throw std::runtime_error(fmt::format("found {}, expected {}", Quote(_json), what));
}

template <class Number>
void SaveNode::ExpectNumber(bool ofItsKind, SaveRange range, std::string_view kind) const {
    // What the game writes is its own business; only what it reads back must make sense.
    if (IsWriting()) return;
    const SaveRange held = Within<Number>(range);
    Expect(ofItsKind, fmt::format("{} from {}", kind, RangeText<Number>(held)));
    Expect(held.Holds(_json.get<double>()), RangeText<Number>(held));
}

void SaveNode::Transfer(bool& value) const {
    if (IsWriting()) _json = value;
    Expect(_json.is_boolean(), "true or false");
    _json.get_to(value);
}

void SaveNode::Transfer(int& value, SaveRange range) const {
    if (IsWriting()) _json = value;
    ExpectNumber<int>(_json.is_number_integer(), range, "a whole number");
    _json.get_to(value);
}

void SaveNode::Transfer(float& value, SaveRange range) const {
    // JSON has no infinity and no not-a-number; writing one would damage the file.
    if (IsWriting()) _json = std::isnan(value) ? 0 : Clamp(value, -LargestFloat, LargestFloat);
    ExpectNumber<float>(_json.is_number(), range, "a number");
    _json.get_to(value);
}

void SaveNode::Transfer(std::string& value, SaveRange range) const {
    if (IsWriting()) _json = value;
    Expect(_json.is_string(), "a text");
    if (!IsWriting() && range.texts) {
        const std::string& text = _json.get_ref<const std::string&>();
        Expect(std::ranges::find(*range.texts, text) != range.texts->end(), Known(*range.texts));
    }
    _json.get_to(value);
}

void SaveNode::Transfer(Vec3& value, SaveRange range) const {
    Field("x", value.x, range);
    Field("y", value.y, range);
    Field("z", value.z, range);
}

SaveNode SaveNode::Member(const char* name) const {
    Expect(IsWriting() || (_json.is_object() && _json.contains(name)), fmt::format("a record with \"{}\"", name));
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
