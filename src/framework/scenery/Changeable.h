#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// Lets whoever changes an object tell the effects on it.
class Changeable : public Component {
public:
    TheSignal<> onChange;
};

}  // namespace Vormex
