#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// A component that plays its animation on one call.
class AnimationModule : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("Animate", [this] { Animate(); });
    }

    virtual void Animate() = 0;
};

}  // namespace Vormex
