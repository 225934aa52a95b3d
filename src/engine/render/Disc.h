#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A filled circle that lies flat in its object's XZ plane.
class Disc : public Component {
public:
    float radius = 1;
    Color color;
};

}  // namespace Engine
