/*
 * Turns a sprite and an amount into a FlyInBurst, with timing and sounds from the component's
 * fields. The burst decides when icons appear, fly and pay; this class supplies the two steps that
 * differ, taking an icon from the pool and moving it. No scatter is given, so icons grow where
 * they spawn.
 */
#include "framework/wallet/IconFlyInAnimation.h"

#include "framework/sound/SoundPool.h"
#include "framework/wallet/FlyInBurst.h"

namespace Vormex {
namespace {

constexpr float JumpHeight = 1;
constexpr int Jumps = 1;

}  // namespace

REGISTER_TYPE(IconFlyInAnimation);

void IconFlyInAnimation::Describe(Fields& fields) {
    fields.Required("pool", _pool);
    fields.Optional("moveDuration", _moveDuration).AtLeast(0);
    fields.Optional("moveEase", _moveEase);
    fields.Optional("endScale", _endScale);
    fields.Optional("spawnSound", _spawnSound);
    fields.Optional("collectSound", _collectSound);
    // At 0, and with no override in Use, no icon flies and the whole amount is paid in one call.
    fields.Optional("maxViewsCount", _maxViewsCount).AtLeast(0);
    fields.Optional("spawnDelay", _spawnDelay).AtLeast(0);
    fields.Optional("startMoveDelay", _startMoveDelay).AtLeast(0);
    fields.Optional("spawnZoomDuration", _spawnZoomDuration).AtLeast(0);
    fields.Optional("isIndependentTweensUpdate", isIndependentTweensUpdate);
}

void IconFlyInAnimation::Use(Ref<Sprite> sprite, int amount, Ref<RectTransform> target, Ref<RectTransform> startPoint,
                             Handler<int> onUse, Handler<> onComplete, int maxAmountOverride) {
    const auto takeIcon = [pool = _pool, sprite] {
        // Passing false keeps the item from returning on its own timer; it goes back through the
        // giveBack below, once it has landed.
        const Ref<CanvasIconAnimateItem> item = pool->Get(false);
        // Set on every take, because a pooled item may still show the picture of its last use.
        item->SetIcon(sprite);
        return FlyInBurst::Icon{item->GetObject(), [=] { pool->Return(item); }};
    };
    // An override of 3 with an amount of 100 gives three icons, which pay 33, 33 and 34. The
    // temporary may end with this statement, since Start copies what the later stages need.
    FlyInBurst{.amount = amount,
               .maxIcons = maxAmountOverride > 0 ? maxAmountOverride : _maxViewsCount,
               .startPoint = startPoint,
               .spawnDelay = _spawnDelay,
               .zoomDuration = _spawnZoomDuration,
               .startMoveDelay = _startMoveDelay,
               .unscaled = isIndependentTweensUpdate,
               .spawnSound = _spawnSound,
               .collectSound = _collectSound,
               .takeIcon = takeIcon,
               .scatter = {},
               .fly = [self = Ref(this), target](Ref<SceneObject> view) { return self->Jump(view, target); },
               .onUse = std::move(onUse),
               .onComplete = std::move(onComplete)}
        .Start();
}

// Called when the pop-outs are over, so the target's position is read then; a target that moves
// during the flight is not followed. The scale tween is joined with the same duration, so that it
// ends with the jump.
Tween IconFlyInAnimation::Jump(Ref<SceneObject> view, Ref<RectTransform> target) const {
    return Tween::Sequence(view)
        .Append(Tween::Jump(view, target->GetObject()->Position(), JumpHeight, Jumps, _moveDuration).Ease(_moveEase))
        .Join(Tween::Scale(view, _endScale, _moveDuration));
}

}  // namespace Vormex
