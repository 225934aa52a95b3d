#pragma once

#include <optional>
#include <string>

#include "framework/Framework.h"
#include "framework/configs/Tuning.h"
#include "framework/stats/NumericAction.h"

namespace Vormex {

/// One change to a stat, passed by value. In data: `{action: Multiply, value: 1.2}`.
template <class T>
class ValueModifier {
public:
    ValueModifier(T valueModifier, NumericAction numericAction)
        : _numericAction(numericAction), _valueModifier(valueModifier) {}

    void Describe(Fields& fields) {
        fields.Required("action", _numericAction);
        fields.Required("value", _valueModifier).Within(-Tuning::MostPoints, Tuning::MostPoints);
    }

    T value() const { return _valueModifier; }
    NumericAction action() const { return _numericAction; }

    T ApplyModifier(T start) const { return NumericActionExtension::Calculate(_numericAction, start, _valueModifier); }
    std::string GetString() const { return NumericActionExtension::DeltaToString(_numericAction, AsFloat()); }
    /// A whole delta is truncated, and saturates.
    T GetDelta() const {
        const float delta = NumericActionExtension::GetDeltaPercentValue(_numericAction, AsFloat());
        if constexpr (std::is_same_v<T, int>) {
            return ToInt(delta);
        } else {
            return delta;
        }
    }

protected:
    float AsFloat() const { return static_cast<float>(_valueModifier); }

private:
    NumericAction _numericAction;
    T _valueModifier;
};

/// Changes a fractional stat; the default one changes nothing.
class FloatModifier : public ValueModifier<float> {
public:
    using ValueModifier::ValueModifier;
    FloatModifier() : ValueModifier(0, NumericAction::None) {}

    /// The same action, and values less than 0.01 apart.
    bool operator==(const FloatModifier& other) const;
};

/// Changes a whole stat; the default one changes nothing.
class IntModifier : public ValueModifier<int> {
public:
    using ValueModifier::ValueModifier;
    IntModifier() : ValueModifier(1, NumericAction::Multiply) {}
    /// Multiplies by a fraction and truncates the result.
    explicit IntModifier(float multiplier) : ValueModifier(0, NumericAction::Multiply), _multiplier(multiplier) {}

    void Describe(Fields& fields);

    int ApplyModifier(int start) const;
    /// A fractional multiplier is not carried over.
    FloatModifier ConvertToFloat() const { return {AsFloat(), action()}; }

private:
    std::optional<float> _multiplier;
};

/// The modifier that goes with a stat of floats or of ints.
template <class T>
using ModifierOf = std::conditional_t<std::is_same_v<T, int>, IntModifier, FloatModifier>;

}  // namespace Vormex
