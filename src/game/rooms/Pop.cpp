/*
 * Scale tweens for showing and hiding objects, returned so that the caller can link them to an
 * owner.
 */
#include "game/rooms/Pop.h"

namespace GameCore {

Tween PopIn(Ref<SceneObject> object, Vec3 fullScale) {
    object->SetActive(true);
    object->SetLocalScale(0);
    return Tween::Scale(object, fullScale, PopSeconds).Ease(Ease::OutBack);
}

Tween PopAway(Ref<SceneObject> object) {
    return Tween::Scale(object, 0, PopSeconds).Ease(Ease::InBack).OnComplete([object] { object->SetActive(false); });
}

}  // namespace GameCore
