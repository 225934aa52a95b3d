#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// A component that arranges things according to its fields whenever it is asked to.
class TinyBehaviour : public Component {
public:
    void Validate(bool animate = false) { ValidateInternal(animate); }

protected:
    virtual void ValidateInternal(bool /*animate*/) {}
};

}  // namespace Vormex
