#pragma once

#include "engine/tween/Tween.h"
#include "framework/Framework.h"

/// The usual way for things to pop in and out.
namespace Vormex::AnimationsTemplate {

inline Tween ZoomIn(Ref<SceneObject> target, float zoom, float duration) {
    return Tween::Scale(target, zoom, duration).Ease(Ease::OutBack);
}

inline Tween ZoomOut(Ref<SceneObject> target, float duration) {
    return Tween::Scale(target, 0, duration).Ease(Ease::InBack);
}

}  // namespace Vormex::AnimationsTemplate
