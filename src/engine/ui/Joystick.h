#pragma once

#include "engine/Engine.h"

namespace Engine {

/// An on-screen stick that jumps to where a finger lands on its touch image. It follows the keyboard axes too, whenever
/// a finger could grab it.
class Joystick : public Component {
public:
    /// From -1 to 1.
    float Horizontal() const;
    float Vertical() const;
};

}  // namespace Engine
