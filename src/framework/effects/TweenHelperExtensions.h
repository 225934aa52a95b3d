#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace Engine {
class Text;
}

/// Ready-made tweens. All run on game time.
namespace Vormex::TweenHelperExtensions {

/// A random shake that dies away. When it ends or is killed, the object is at `originalLocalPos` at once.
Tween DOSmoothLocalShake(Ref<SceneObject> transform, Vec3 originalLocalPos, float duration, float strength);
/// Swings out along X on the way to the destination. The result is the swing only: Y and Z move on their own.
Tween DOJumpX(Ref<SceneObject> target, Vec3 destination, float jumpPower, float moveDuration, float jumpDuration,
              Ease moveEase = Ease::InBack);
Tween ConfigureWithId(Tween tween, Identity id, Ref<SceneObject> object);
/// Follows a destination that moves; the delta is in world axes.
Tween RelativeMove(Ref<SceneObject> target, Ref<SceneObject> destination, Vec3 localDelta, float duration);
/// There and back.
Tween Jump(Ref<SceneObject> target, Vec3 jump, float duration);

// These three have eases of their own; one that is passed changes nothing.
Tween JumpUpWithScale(Ref<SceneObject> target, Vec3 positionPunch, float targetScale, float inDuration,
                      float outDuration, float endScale = 1, Ease ease = Ease::InBack);
Tween MoveUpWithZoomIn(Ref<SceneObject> target, Vec3 positionPunch, float targetScale, float duration);
Tween MoveWithZoomOut(Ref<SceneObject> target, Vec3 targetPosition, float targetScale, float duration,
                      Ease ease = Ease::InBack);

Tween DoCounter(Ref<Text> text, int start, int end, float duration, std::function<void(int)> onTextChanged = {});
/// Spins about all three axes, at so many degrees a second.
Tween DoSmoothRotate(Ref<SceneObject> target, float rotationSpeed, float duration);

}  // namespace Vormex::TweenHelperExtensions
