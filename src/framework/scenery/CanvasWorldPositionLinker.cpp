/*
 * Magnet saves the rectangle's anchors and sets a target, which each late frame projects through
 * the camera onto both anchors until DisableMagnet restores the saved pair.
 */
#include "framework/scenery/CanvasWorldPositionLinker.h"

namespace Vormex {

REGISTER_TYPE(CanvasWorldPositionLinker);

void CanvasWorldPositionLinker::Magnet(const Vec3& target) {
    // While it is pinned, the anchors are no longer its own.
    if (!_magnet) {
        _startAnchorMin = _rectTransform->AnchorMin();
        _startAnchorMax = _rectTransform->AnchorMax();
    }
    worldPosition = target;
    _magnet = true;
}

void CanvasWorldPositionLinker::DisableMagnet() {
    // Without the flag, a call while unpinned, as from OnDisable, would write anchors that were
    // never saved.
    if (std::exchange(_magnet, false)) _rectTransform->SetAnchors(_startAnchorMin, _startAnchorMax);
}

void CanvasWorldPositionLinker::OnLateFrame() {
    if (!_magnet) return;
    const Vec2 viewport = cameraRef->cam()->WorldToViewport(worldPosition);
    _rectTransform->SetAnchors(viewport, viewport);
}

}  // namespace Vormex
