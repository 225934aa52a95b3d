/*
 * Builds tweens for shaking, moving, scaling, turning and counting, some from a callback run at
 * each step and others from sequences of simpler tweens. The functions keep no state between
 * calls. Where a move depends on the target's present position, that is read while the tween is
 * being built, not when its part of a sequence begins.
 */
#include "framework/effects/TweenHelperExtensions.h"

#include <numbers>

#include "engine/ui/Text.h"

namespace Vormex::TweenHelperExtensions {
namespace {

enum WorldAxis { X, Y, Z };

}  // namespace

Tween DOSmoothLocalShake(Ref<SceneObject> transform, Vec3 originalLocalPos, float duration, float strength) {
    // The tweened value is the amplitude, which falls from strength to 0, and each step draws a
    // new angle. Y and Z share the sine, so the shake stays in one tilted plane: a quarter turn at
    // amplitude 0.1 gives an offset of (0, 0.1, 0.1).
    const auto shake = [=](float amplitude) {
        const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        transform->SetLocalPosition(originalLocalPos + Vec3(std::cos(angle), Vec2(std::sin(angle))) * amplitude);
    };
    return Tween::Value(transform, strength, 0, duration, shake).Ease(Ease::Linear).OnKill([=] {
        transform->SetLocalPosition(originalLocalPos);
    });
}

Tween DOJumpX(Ref<SceneObject> target, Vec3 destination, float jumpPower, float moveDuration, float jumpDuration,
              Ease moveEase) {
    Tween::MoveAlong(target, Y, destination.y, moveDuration).Ease(moveEase);
    Tween::MoveAlong(target, Z, destination.z, moveDuration).Ease(moveEase);
    // The second leg takes what the first leaves of moveDuration, so jumpDuration must not be
    // longer. With 1 and 0.3, X swings out for 0.3 seconds and comes in for 0.7, arriving together
    // with Y and Z.
    return Tween::Sequence(target)
        .Append(Tween::MoveAlong(target, X, target->Position().x + jumpPower, jumpDuration).Ease(Ease::InOutSine))
        .Append(Tween::MoveAlong(target, X, destination.x, moveDuration - jumpDuration).Ease(Ease::InOutSine));
}

Tween ConfigureWithId(Tween tween, Identity id, Ref<SceneObject> object) {
    return tween.Unscaled(false).Id(id).Link(object);
}

Tween RelativeMove(Ref<SceneObject> target, Ref<SceneObject> destination, Vec3 localDelta, float duration) {
    const auto follow = [=, start = target->Position()](float progress) {
        // The start is fixed and the end is read at each step. Once the destination is gone, the
        // target stays where it was last placed.
        if (destination) target->SetPosition(Lerp(start, destination->Position() + localDelta, progress));
    };
    return Tween::Value(target, 0, 1, duration, follow);
}

Tween Jump(Ref<SceneObject> target, Vec3 jump, float duration) {
    const Vec3 start = target->LocalPosition();
    return Tween::Sequence(target)
        .Append(Tween::LocalMove(target, start + jump, duration / 2).Ease(Ease::InOutSine))
        .Append(Tween::LocalMove(target, start, duration / 2).Ease(Ease::InOutSine));
}

Tween JumpUpWithScale(Ref<SceneObject> target, Vec3 positionPunch, float targetScale, float inDuration,
                      float outDuration, float endScale, Ease /*ease*/) {
    // Both legs read the local position before anything has moved, so the second one leads back to
    // it: an object at y 1 with a punch of 2 rises to 3 and returns to 1.
    return Tween::Sequence(target)
        .Append(MoveUpWithZoomIn(target, positionPunch, targetScale, inDuration))
        .Append(MoveWithZoomOut(target, target->LocalPosition(), endScale, outDuration));
}

Tween MoveUpWithZoomIn(Ref<SceneObject> target, Vec3 positionPunch, float targetScale, float duration) {
    return Tween::Sequence(target)
        .Append(Tween::LocalMove(target, target->LocalPosition() + positionPunch, duration).Ease(Ease::OutBack))
        .Join(Tween::Scale(target, targetScale, duration));
}

Tween MoveWithZoomOut(Ref<SceneObject> target, Vec3 targetPosition, float targetScale, float duration, Ease /*ease*/) {
    return Tween::Sequence(target)
        .Append(Tween::LocalMove(target, targetPosition, duration).Ease(Ease::InQuad))
        .Join(Tween::Scale(target, targetScale, duration).Ease(Ease::InBack));
}

Tween DoCounter(Ref<Text> text, int start, int end, float duration, std::function<void(int)> onTextChanged) {
    return Tween::IntValue(text, start, end, duration, [=](int value) {
        text->text = std::to_string(value);
        // An empty std::function throws when called, hence the test. The text is already set by
        // then.
        if (onTextChanged) onTextChanged(value);
    });
}

Tween DoSmoothRotate(Ref<SceneObject> target, float rotationSpeed, float duration) {
    // The progress is ignored, as the tween only supplies the steps. Each turn is scaled by the
    // frame's time: at 90 degrees a second, a frame of 0.02 seconds adds 1.8 on each axis.
    return Tween::Value(target, 0, 1, duration, [=](float) {
        target->SetLocalRotation(target->LocalRotation() * Euler(Vec3(rotationSpeed * Time::Delta())));
    });
}

}  // namespace Vormex::TweenHelperExtensions
