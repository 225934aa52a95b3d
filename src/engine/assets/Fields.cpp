/*
 * Carries out what a Describe has listed: loads the fields from a map, checks their limits, copies
 * them, reports the numbers without a range and finds a named operation. Each Field holds an
 * untyped pointer to its member and a Type, a table of functions made for the member's real type,
 * so this code never needs to know that type. Add fills the list, and the other methods walk it in
 * the order of the Describe.
 */
#include "engine/assets/Fields.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace Engine {

// The map is keyed by slot alone, so a handle that is no longer alive finds null even when its
// slot is listed.
Object* CopyMap::Find(Handle original) const {
    const auto found = _copies.find(original.slot);
    return original.IsAlive() && found != _copies.end() ? found->second : nullptr;
}

// A float field set to 0.1 widens to about 0.1000000015, which is above the double 0.1; rounding
// both sides to float makes them equal. NaN fails both comparisons, so it is refused even when
// there are no limits.
std::optional<std::string> BrokenLimit(double value, double min, double max) {
    // A limit such as 0.1 must admit the float that is nearest to it.
    const auto measure = static_cast<float>(value);
    if (measure >= static_cast<float>(min) && measure <= static_cast<float>(max)) return std::nullopt;
    if (measure > max) return fmt::format("at most {}", max);
    // Positive() asks for the least normal float, which a designer knows as "above 0".
    return min == std::numeric_limits<float>::min() ? "above 0" : fmt::format("at least {}", min);
}

// Sets both ends. AtLeast and AtMost pass the other end along unchanged, so they can be chained,
// while a later Within replaces both.
Field& Field::Within(double min, double max) {
    _min = min;
    _max = max;
    return *this;
}

Field& Field::EachWithin(double min, double max) {
    _itemMin = min;
    _itemMax = max;
    return *this;
}

void Field::EnforceLimits(const DataNode& where, std::string_view ownerName) const {
    // An empty list under NotEmpty measures 0 and "must not be empty"; one of three entries under
    // AtMost(2) "must have at most 2 entries".
    const double measure = _type->measure(_value);
    if (const std::optional<std::string> broken = BrokenLimit(measure, _min, _max)) {
        // A list or a text is measured by its length.
        const std::string rule = _type->isNumber ? "be " + *broken
                                 : measure == 0  ? "not be empty"
                                                 : fmt::format("have {} entries", *broken);
        where.Fail(fmt::format("\"{}\" of {} must {}", _name, ownerName, rule));
    }
    if (std::isinf(_itemMin) && std::isinf(_itemMax)) return;
    const std::vector<double> items = _type->items(_value);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::optional<std::string> broken = BrokenLimit(items[i], _itemMin, _itemMax);
        if (!broken) continue;
        // When the field was left out, `where` is the map around it, which has no item to blame.
        const DataNode& at = where.IsList() && i < where.items.size() ? where.items[i] : where;
        at.Fail(fmt::format("\"{}[{}]\" of {} must be {}", _name, i, ownerName, *broken));
    }
}

// One end is enough: AtLeast(0) alone counts as a range.
bool Field::IsBounded() const {
    const bool itemsBounded = !std::isinf(_itemMin) || !std::isinf(_itemMax);
    if (_anyValue || itemsBounded) return true;
    // A list is bounded by the limits of its items; its own limits count only its entries.
    return _type->isNumber && (!std::isinf(_min) || !std::isinf(_max));
}

std::vector<std::string> Fields::UnboundedNumbers() const {
    std::vector<std::string> unbounded;
    std::vector<const Field::Type*> walking;
    CollectUnbounded("", unbounded, walking);
    return unbounded;
}

void Fields::CollectUnbounded(const std::string& prefix, std::vector<std::string>& unbounded,
                              std::vector<const Field::Type*>& walking) const {
    for (const Field& field : _fields) {
        const std::string path = prefix + std::string(field._name);
        if (field._type->isBoundable && !field.IsBounded()) unbounded.push_back(path);
        // A record may hold more of its own kind, such as the parts of a model.
        if (std::ranges::count(walking, field._type) > 0) continue;
        // Holds the types on the way down to this field, which stops a record that contains its
        // own kind from recursing forever. Popping it afterwards lets a sibling field of the same
        // type be walked too.
        walking.push_back(field._type);
        field._type->describeRecord(
            [&](const Fields& record) { record.CollectUnbounded(path + ".", unbounded, walking); });
        walking.pop_back();
    }
}

// The reference lasts only until the next Add, which may move the vector, so limits are to be
// chained on at once. The name is not copied and must outlive the Fields.
Field& Fields::Add(std::string_view name, void* value, const Field::Type& type, bool required) {
    Field& field = _fields.emplace_back();
    field._name = name;
    field._value = value;
    field._type = &type;
    field._required = required;
    return field;
}

void Fields::Load(const DataNode& map, std::string_view ownerName, const LoadContext& context,
                  std::initializer_list<std::string_view> reserved) const {
    // Unknown keys are refused before anything is loaded, so a misspelt required field is reported
    // as unknown, not as missing.
    for (const DataNode& entry : map.AsMap()) {
        const bool known = std::ranges::find(_fields, entry.key, &Field::_name) != _fields.end() ||
                           std::ranges::find(reserved, entry.key) != reserved.end();
        if (!known) entry.Fail(fmt::format("unknown field \"{}\" of {}", entry.key, ownerName));
    }
    for (const Field& field : _fields) {
        const DataNode* entry = map.Find(field._name);
        // An explicit "none" takes back what a template gave an optional field.
        const bool given = entry && (field._required || entry->text != "none");
        if (given) field._type->load(field._value, *entry, context);
        if (!given && field._required) map.Fail(fmt::format("missing field \"{}\" of {}", field._name, ownerName));
        // Fields that were left out are checked too, so an initial value outside its limits fails,
        // with the map as the place.
        if (context.enforceLimits) field.EnforceLimits(entry ? *entry : map, ownerName);
    }
}

// Pairs fields by position, not by name, so a Describe must name the same fields in the same order
// whatever the object's state. If `other` has fewer, at() throws.
void Fields::CopyInto(const Fields& other, const CopyMap& copies) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i]._type->copy(_fields[i]._value, other._fields.at(i)._value, copies);
    }
}

std::function<void()> Fields::FindOperation(Described& described, std::string_view name) {
    Fields fields;
    // Has to be set before Describe, because Operation compares names as it is called and keeps
    // only the match. If two share the name the later one wins, so a class overrides its base. The
    // result is empty when none matches.
    fields._wantedOperation = name;
    described.Describe(fields);
    return std::move(fields._operation);
}

}  // namespace Engine
