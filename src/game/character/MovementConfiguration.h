#pragma once

#include "framework/configs/DataConfig.h"
#include "game/Game.h"

namespace GameCore {

/// The tuning of a walker that can jump and slide.
class MovementConfiguration : public DataConfig {
public:
    void Describe(Fields& fields) override;

    float movementSpeed = 4;
    float airControlRate = 2;
    float jumpSpeed = 7;
    float jumpDuration = 0.2f;
    float airFriction = 0.5f;
    float groundFriction = 100;
    float gravity = 30;
    float slideGravity = 5;
    float slopeLimit = 80;
    bool useLocalMomentum = false;
};

}  // namespace GameCore
