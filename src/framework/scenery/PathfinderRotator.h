#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// Carries the path-finding grid along with its object.
class PathfinderRotator : public Component {
    void OnLateFrame() override;
};

}  // namespace Vormex
