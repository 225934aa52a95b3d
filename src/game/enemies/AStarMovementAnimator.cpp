/*
 * Each frame the agent's speed is divided by _maxSpeed and the ratio goes to the speed animation.
 * An agent that has no body or is stopped gives 0, and without a path nothing is applied.
 */
#include "game/enemies/AStarMovementAnimator.h"

#include "framework/animation/AnimationApplier.h"
#include "framework/helpers/VormexMath.h"
#include "game/Wiring.h"

namespace GameCore {

REGISTER_TYPE(AStarMovementAnimator);

void AStarMovementAnimator::Describe(Fields& fields) {
    fields.Optional("path", _path);
    fields.Required("speedAnimation", _speedAnimation);
    fields.Optional("ratioRange", _ratioRange);
    fields.Required("maxSpeed", _maxSpeed).Positive();
}

void AStarMovementAnimator::Check(const Checker& check) {
    CheckAnimation(check, *_speedAnimation);
}

void AStarMovementAnimator::OnFrame() {
    if (_path) _speedAnimation->ApplyFloat(Clamp(SpeedRatio(), 0, std::max(_ratioRange.x, _ratioRange.y)));
}

float AStarMovementAnimator::SpeedRatio() const {
    if (!_path->HasBody() || _path->IsStopped()) return 0;
    const float ratio = VormexMath::FastSqrt(SqrLength(_path->Velocity())) / _maxSpeed;
    // Taking the smaller bound here and the larger in OnFrame lets the range be given in either
    // order. With a range of 0.2 to 1 and a _maxSpeed of 4, speed 0.6 gives 0.15 and so 0, 2 gives
    // 0.5, and 6 is cut to 1.
    return ratio < std::min(_ratioRange.x, _ratioRange.y) ? 0 : ratio;
}

}  // namespace GameCore
