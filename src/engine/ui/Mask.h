#pragma once

#include "engine/Engine.h"

namespace Engine {

/// On a screen canvas, cuts everything on and below its object off at its rectangle, for the eye and for touches.
class Mask : public Component {};

}  // namespace Engine
