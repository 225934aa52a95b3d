#pragma once

#include "framework/locks/Blocker.h"
#include "framework/stats/ModifiedValue.h"
#include "game/Game.h"

namespace GameCore {

/// The character's movement, as the rest of the game speeds it up, stops it and pushes it.
class IPlayerMovement {
public:
    virtual ModifiedValue<float>& speed() = 0;
    virtual float actualSpeed() const = 0;
    virtual void EnableHandle(Identity sender) = 0;
    virtual void DisableHandle(Identity sender) = 0;
    virtual void AddForce(const Vec3& force) = 0;

    /// Held by everyone who has disabled the movement.
    Blocker blocker;

protected:
    ~IPlayerMovement() = default;
};

/// Lets a scripted scene dictate the run animation.
class IPlayerMovementAnimator {
public:
    virtual void EnableOverride(float ratio) = 0;
    virtual void DisableOverride() = 0;

protected:
    ~IPlayerMovementAnimator() = default;
};

}  // namespace GameCore
