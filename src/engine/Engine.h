#pragma once

// What nearly every component needs. Subsystems (tweens, physics, UI and so on) are included one by one.

#include <fmt/format.h>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Identity.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/inject/Container.h"
#include "engine/scene/Lookup.h"
