#pragma once

#include "engine/navigation/CrowdAgent.h"
#include "game/Game.h"

namespace Vormex {
class AnimationApplier;
}  // namespace Vormex

namespace GameCore {

/// Feeds an agent's speed to the walk animation.
class AStarMovementAnimator : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

private:
    void OnFrame() override;
    float SpeedRatio() const;

    Ref<CrowdAgent> _path;
    Ref<AnimationApplier> _speedAnimation;
    /// A ratio below the range counts as standing still, and one above it is cut off.
    Vec2 _ratioRange{0, 1};
    /// Divides the squared speed.
    float _maxSpeed = 1;
};

}  // namespace GameCore
