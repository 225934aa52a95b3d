/*
 * Moves an object under the given parent only if needed, then resets its local pose.
 */
#include "framework/pools/Pool.h"

namespace Vormex {

REGISTER_TYPE(SimplePoolItem);

void ResetPooledObject(SceneObject& object, Ref<SceneObject> parent) {
    if (object.Parent() != parent.Get()) object.SetParent(parent, Keep::LocalPose);
    object.ResetLocalPose();
}

}  // namespace Vormex
