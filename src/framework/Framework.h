#pragma once

// What nearly every class of the framework and the game needs.

#include "engine/Engine.h"
#include "framework/signals/Signal.h"
#include "framework/startup/InjectableMono.h"

namespace Vormex {
using namespace Engine;
}  // namespace Vormex
