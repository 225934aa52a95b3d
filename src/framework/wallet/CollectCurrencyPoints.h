#pragma once

#include <deque>

#include "engine/ui/Canvas.h"
#include "framework/Framework.h"

namespace Vormex {

class CameraRef;

/// Lends out points on the screen that lie over places in the world, for fly-ins to start from.
class CollectCurrencyPoints : public Component {
public:
    Ref<RectTransform> GetPoint(const Vec3& worldSpacePosition);
    void ReturnPoint(Ref<RectTransform> rectTransform) { _rectTransforms.push_back(rectTransform); }
    Ref<Canvas> canvas() const { return _canvas; }

private:
    Injected<CameraRef> cameraRef{this};
    std::deque<Ref<RectTransform>> _rectTransforms;
    InParents<Canvas> _canvas{this};
};

}  // namespace Vormex
