#pragma once

// What nearly every class of the game needs.

#include "framework/Framework.h"

namespace GameCore {
using namespace Engine;
using namespace Vormex;
}  // namespace GameCore
