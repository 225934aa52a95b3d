#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/scenery/CameraRef.h"

namespace Vormex {

/// Pins its rectangle's anchors to where a point of the world is seen.
class CanvasWorldPositionLinker : public Component {
public:
    void Magnet(const Vec3& target);
    /// Gives the rectangle its own anchors back.
    void DisableMagnet();

    Vec3 worldPosition{0};

protected:
    void OnDisable() override { DisableMagnet(); }

private:
    void OnLateFrame() override;

    Injected<CameraRef> cameraRef{this};
    OnSelf<RectTransform> _rectTransform{this};
    bool _magnet = false;
    Vec2 _startAnchorMin{0};
    Vec2 _startAnchorMax{0};
};

}  // namespace Vormex
