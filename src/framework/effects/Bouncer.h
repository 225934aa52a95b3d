#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "framework/Framework.h"

namespace Vormex {

/// The extra scale of one object, which bounces add to and time takes away.
class BounceData {
public:
    explicit BounceData(Ref<SceneObject> target = {}) : Target(target) {}

    void Bounce(float iterationScale, float maxScale);
    /// To be called every frame; does nothing once the extra scale is used up.
    void OnUpdate(float iterationScale, float decreaseSpeed);
    /// One frame's way back toward unit scale.
    void Decay(float iterationScale, float decreaseSpeed);

    Ref<SceneObject> Target;
    bool Enabled = true;

private:
    float _additionalScale = 0;
    float _maxScale = 0;
};

/// Bumps the scale of an object, and of the bouncers linked to it, and lets it sink back.
class Bouncer : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void Bounce();

private:
    void OnFrame() override;
    Ref<SceneObject> Target() const;
    bool LinksLoop(std::vector<const Bouncer*> path) const;

    Ref<SceneObject> _targetTransform;
    Ref<RectTransform> _rectTransform;
    bool _rect = false;
    float _iterationScale = 0;
    float _maxScale = 0;
    float _zoomOutSpeed = 0;
    std::vector<Ref<Bouncer>> _linkedBouncer;
    BounceData _bounce;
};

}  // namespace Vormex
