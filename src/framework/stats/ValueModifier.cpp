/*
 * Adds to the modifiers a tolerant float equality and a fractional multiplier for ints.
 */
#include "framework/stats/ValueModifier.h"

namespace Vormex {

bool FloatModifier::operator==(const FloatModifier& other) const {
    constexpr float Tolerance = 0.01f;
    return action() == other.action() && std::abs(value() - other.value()) < Tolerance;
}

void IntModifier::Describe(Fields& fields) {
    ValueModifier::Describe(fields);
    fields.Optional("multiplier", _multiplier);
}

int IntModifier::ApplyModifier(int start) const {
    // A set multiplier overrides both action and value: 1.25 on 10 gives 12.
    return _multiplier ? ToInt(*_multiplier * static_cast<float>(start)) : ValueModifier::ApplyModifier(start);
}

}  // namespace Vormex
