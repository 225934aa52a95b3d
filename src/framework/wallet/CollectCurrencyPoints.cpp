/*
 * Keeps a queue of reusable screen points and places one over a world position on request.
 */
#include "framework/wallet/CollectCurrencyPoints.h"

#include "framework/scenery/CameraRef.h"

namespace Vormex {

REGISTER_TYPE(CollectCurrencyPoints);

Ref<RectTransform> CollectCurrencyPoints::GetPoint(const Vec3& worldSpacePosition) {
    // A new point goes through the queue too, so front() below has something to return.
    if (_rectTransforms.empty())
        ReturnPoint(SceneObject::Create("CollectCoinsPoint", GetObject())->Add<RectTransform>());
    const Ref<RectTransform> point = _rectTransforms.front();
    _rectTransforms.pop_front();

    const Vec2 onScreen = cameraRef->cam()->WorldToScreen(worldSpacePosition);
    point->GetObject()->SetPosition(Vec3(onScreen, 0));
    return point;
}

}  // namespace Vormex
