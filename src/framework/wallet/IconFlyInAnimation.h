#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/Framework.h"
#include "framework/widgets/CanvasAnimateItem.h"

namespace Vormex {

class CanvasRef;
class SoundPool;

/// A fly-in of any picture, whose icons pop up in place and jump to their target.
class IconFlyInAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    /// A `maxAmountOverride` above 0 replaces the limit on the number of icons.
    void Use(Ref<Sprite> sprite, int amount, Ref<RectTransform> target, Ref<RectTransform> startPoint,
             Handler<int> onUse, Handler<> onComplete, int maxAmountOverride = 0);

    bool isIndependentTweensUpdate = false;

private:
    Tween Jump(Ref<SceneObject> view, Ref<RectTransform> target) const;

    Ref<CanvasIconAnimateItemPool> _pool;
    float _moveDuration = 0.75f;
    Ease _moveEase = Ease::InOutSine;
    Vec3 _endScale{1};
    Ref<SoundPool> _spawnSound;
    Ref<SoundPool> _collectSound;
    int _maxViewsCount = 0;
    float _spawnDelay = 0.05f;
    float _startMoveDelay = 0.05f;
    float _spawnZoomDuration = 0;
    Injected<CanvasRef> canvasRef{this};
};

}  // namespace Vormex
