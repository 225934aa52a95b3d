#pragma once

#include "framework/pointers/TinyBehaviours.h"

namespace Vormex {

/// Something in the world that follows an object to draw the player's eye.
class HintPointer : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void Show() { GetObject()->SetActive(true); }
    void Hide() { GetObject()->SetActive(false); }

    /// The one in the data, or else the one on its own object.
    Ref<FollowTarget> follow() const;
    void SetFollow(Ref<FollowTarget> follow) { _followCached = follow; }
    bool IsManualAssignFollowTarget() const { return _manualAssignFollowTarget; }

private:
    bool _manualAssignFollowTarget = false;
    Ref<FollowTarget> _followCached;
};

/// The marker that hovers over a target.
class AbovePointer : public HintPointer {};

/// The arrow that points the way to a target, and may shrink away when that is near.
class ForwardPointer : public HintPointer {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    Ref<AimTarget> aim() const { return _aim; }
    void SetOffset(const Vec3& offset) { _pointerModel->SetLocalPosition(offset); }
    void ResetOffset() { SetOffset(_defaultOffset); }

protected:
    void OnCreate() override { _defaultOffset = _pointerModel->LocalPosition(); }

private:
    void OnFrame() override;
    void SetPointerHidden(bool hidden);

    Ref<SceneObject> _pointerModel;
    bool _hideWhenCloseToTarget = false;
    float _hideAtDistance = 2;
    bool _pointerHidden = false;
    Vec3 _defaultOffset{0};
    OnSelf<AimTarget> _aim{this};
};

}  // namespace Vormex
