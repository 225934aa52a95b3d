#pragma once

#include "framework/Framework.h"

namespace Vormex {

enum class UpdateMethod { None, Frame, LateFrame, Step };

/// Runs one small step in the pass that its data chooses.
class TinyBehaviourUpdate : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    virtual void UpdateSelf(float dt) = 0;

private:
    void OnFrame() override { TickInFrame(UpdateMethod::Frame); }
    void OnLateFrame() override { TickInFrame(UpdateMethod::LateFrame); }
    void OnStep() override;
    void TickInFrame(UpdateMethod pass);

    UpdateMethod _updateMethod = UpdateMethod::None;
    bool _unscaledUpdate = false;
};

/// Keeps its object at an offset from a target.
class FollowTarget : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;
    /// Snaps into place.
    void Validate();

    /// The share of the gap that is closed per second; below 0 there is never a gap.
    float speed = 0;
    Vec3 offset{0};
    Ref<SceneObject> target;

protected:
    void UpdateSelf(float dt) override;
};

/// Turns its object towards a target.
class AimTarget : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

    /// 1 for each Euler angle that follows the aim, 0 for the others.
    Vec3 rotationAxes{1};
    Ref<SceneObject> target;

protected:
    void UpdateSelf(float dt) override;
};

}  // namespace Vormex
