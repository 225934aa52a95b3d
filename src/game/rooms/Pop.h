#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace GameCore {

/// How long things in a room take to pop in or away.
inline constexpr float PopSeconds = 0.35f;

/// Switches the object on and grows it from nothing, with an overshoot.
Tween PopIn(Ref<SceneObject> object, Vec3 fullScale = Vec3(1));
/// Shrinks the object to nothing, then switches it off.
Tween PopAway(Ref<SceneObject> object);

}  // namespace GameCore
