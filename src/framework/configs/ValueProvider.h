#pragma once

#include <any>
#include <string>

#include "framework/Framework.h"

namespace Vormex {

/// A component that hands out one value, whatever its type.
class ValueProviderBase : public Component {
public:
    virtual std::any valueRaw() const = 0;
};

/// A component that hands out one T.
template <class T>
class ValueProvider : public ValueProviderBase {
public:
    std::any valueRaw() const final { return value(); }
    virtual T value() const = 0;

    /// Zero or empty when the provider is missing or destroyed.
    static T ValueOf(Ref<ValueProvider> provider) { return provider ? provider->value() : T(); }
};

class IntValueProvider : public ValueProvider<int> {};
class FloatValueProvider : public ValueProvider<float> {};
class StringValueProvider : public ValueProvider<std::string> {};

/// Hands out a scene object.
class TransformProvider : public ValueProvider<Ref<SceneObject>> {
public:
    void Describe(Fields& fields) override;
    Ref<SceneObject> value() const override { return _transform; }

private:
    Ref<SceneObject> _transform;
};

}  // namespace Vormex
