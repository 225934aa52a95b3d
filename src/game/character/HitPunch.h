#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace GameCore {

/// The flinch of a model that was hit: to the scale and back. However it ends, the model is left at unit scale.
Tween HitPunch(Ref<SceneObject> model, float scale, Tween::Callback atPeak = {});

}  // namespace GameCore
