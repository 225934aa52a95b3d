#pragma once

#include "framework/stats/ModifiedValue.h"
#include "game/Game.h"

namespace Vormex {
class CameraRef;
}  // namespace Vormex

namespace GameCore {

class Mover;

/// What the animation and the model's turning need to know of whatever walks the character.
class Controller : public Component {
public:
    virtual Vec3 GetVelocity() const = 0;
    virtual Vec3 GetMovementVelocity() const = 0;
    virtual bool IsGrounded() const = 0;
};

/// Turns the stick into a velocity along the floor, as seen from the camera.
class SimpleWalkerController : public Controller {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    ModifiedValue<float>& speed() { return _speed; }
    float movementSpeed() const { return _speed.Value(); }
    Vec3 movementDirection() const { return _movementDirection; }

    Vec3 GetVelocity() const override { return _lastVelocity; }
    Vec3 GetMovementVelocity() const override { return _lastVelocity; }
    /// The floor is flat and the walker keeps its height, so it never looks for the ground.
    bool IsGrounded() const override { return false; }

    void EnterInput(Vec2 input);
    Vec3 CalculateMovementDirection(Vec2 input) const;

private:
    void OnStep() override;

    float _gravity = 0;
    float _friction = 0;
    ModifiedValue<float> _speed;
    Injected<CameraRef> cameraRef{this};
    OnSelf<Mover> _mover{this};
    Vec3 _lastVelocity{0};
    Vec3 _movementDirection{0};
};

}  // namespace GameCore
