#pragma once

#include "engine/tween/Tween.h"
#include "game/character/IPlayerMovement.h"
#include "game/character/PlayerModule.h"

namespace GameCore {

class AnimationControl;
class Mover;
class SimpleJoystickDynamicHandler;
class SimpleWalkerController;

/// Feeds the stick to the walker, and freezes the character's body while any sender has disabled it.
class WalkerMovement : public PlayerModule, public IPlayerMovement {
public:
    void Describe(Fields& fields) override;

    ModifiedValue<float>& speed() override;
    float actualSpeed() const override;
    bool isMoving() const { return _isMoving; }
    Ref<SimpleWalkerController> controller() const;
    Ref<IPlayerMovementAnimator> animations() const;

    void EnableHandle(Identity sender) override;
    void DisableHandle(Identity sender) override;
    void EnableHandle() { EnableHandle(this); }
    void DisableHandle() { DisableHandle(this); }
    /// Slides the character by the vector, with input off meanwhile.
    void AddForce(const Vec3& force) override;

    /// Pushes are ignored while it is blocked.
    Blocker forceBlocker;

protected:
    void OnCreate() override;
    void OnInjectComplete() override;
    void OnDestroy() override;

private:
    void OnStartMove() { _isMoving = true; }
    void OnMove(const Vec3& move);
    void OnStopMove();
    void FreezeBody();
    void ReleaseBody();

    Ref<Mover> _mover;
    Ref<SimpleWalkerController> _controller;
    Ref<AnimationControl> _animationControl;
    InjectedIfBound<SimpleJoystickDynamicHandler> handler{this};
    bool _isMoving = false;
    Tween _forceTween;
};

}  // namespace GameCore
