#include "framework/scenery/CameraTargetRef.h"

#include "framework/effects/TweenHelperExtensions.h"

namespace Vormex {

REGISTER_TYPE(CameraTargetRef);

void CameraTargetRef::Shake(float strength, float duration) {
    // The kill puts the object back at rest, so it must come before the position is read.
    _shakeCameraTween.Kill();
    const Ref<SceneObject> object = GetObject();
    _shakeCameraTween =
        TweenHelperExtensions::DOSmoothLocalShake(object, object->LocalPosition(), duration, strength).Link(object);
}

}  // namespace Vormex
