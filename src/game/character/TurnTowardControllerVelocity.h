#pragma once

#include "framework/locks/Blocker.h"
#include "game/Game.h"

namespace GameCore {

class PlayerView;

/// Turns the character's model the way it walks, slowing down as the heading closes in.
class TurnTowardControllerVelocity : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    float currentYRotation() const { return _currentYRotation; }

    /// In degrees a second.
    float turnSpeed = 500;
    bool ignoreControllerMomentum = false;
    /// The model keeps its heading while this is blocked.
    Blocker blocker;

protected:
    void OnEnable() override;

private:
    void OnLateFrame() override;
    void Turn(float degrees);

    Ref<SceneObject> _target;
    InParents<PlayerView> _playerView{this};
    float _currentYRotation = 0;
    /// How the model was left, to notice when something else has turned it.
    Quat _lastRotation = NoRotation;
};

}  // namespace GameCore
