#pragma once

#include "framework/locks/Blocker.h"
#include "game/Game.h"

namespace Engine {
class Camera;
class Image;
class Joystick;
}  // namespace Engine

namespace GameCore {

/// Start and stop are raised once per move, and the move itself in every frame between them.
struct IMovementEvents {
    Event<> OnStartMove;
    Event<> OnStopMove;
    Event<Vec3> OnMove;
};

/// Something that senders switch off, and that is on again when the last of them has switched it on.
class IMovementHandler {
public:
    virtual void DisableHandle(Identity sender) = 0;
    virtual void EnableHandle(Identity sender) = 0;

protected:
    ~IMovementHandler() = default;
};

/// A source of the player's wish to move.
class MovementHandler : public Component, public IMovementHandler, public IMovementEvents {
public:
    static Ref<Camera> cam();

    virtual bool isHandleEnabled() const = 0;
    virtual Vec3 GetInput() const = 0;

    TheSignal<> onBlockHandle;
};

/// Polls its input every frame, and turns what lies outside the dead zone into move events.
class InputHandler : public MovementHandler {
public:
    void Describe(Fields& fields) override;

    bool isHandleEnabled() const override { return !_blocker.isBlocked(); }
    void DisableHandle(Identity sender) override;
    void EnableHandle(Identity sender) override;

    void EnableMaximization() { _maximizeMoveVector = true; }
    void DisableMaximization() { _maximizeMoveVector = false; }
    /// One axis of the stretched move: the larger axis becomes a full step, and the smaller keeps its ratio to it.
    float CalculateAxisInput(float axis, float otherAxis) const;

protected:
    virtual void OnEnableHandle() {}
    virtual void OnDisableHandle() {}

    /// Lays a pair of axes on the ground, inverted or swapped as the data says.
    Vec3 ToGround(float horizontal, float vertical) const;

private:
    void OnFrame() override { HandleMove(); }
    void HandleMove();
    Vec3 Maximize(const Vec3& input) const;

    float _sensitivity = 0.1f;
    bool _maximizeMoveVector = false;
    bool _inverse = false;
    bool _inverseAxis = false;
    Blocker _blocker;
    bool _isMoving = false;
};

/// Reads the on-screen stick, which cannot be grabbed while input is off.
class SimpleJoystickDynamicHandler : public InputHandler {
public:
    void Describe(Fields& fields) override;
    Vec3 GetInput() const override;

protected:
    void OnEnableHandle() override;
    void OnDisableHandle() override;

private:
    Ref<Joystick> _dynamicJoystick;
    Ref<Image> _raycastTargetImage;
};

/// Reads the keyboard's two axes.
class KeyboardInputHandler : public InputHandler {
public:
    Vec3 GetInput() const override;
};

}  // namespace GameCore
