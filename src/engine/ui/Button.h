#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Raises onClick when a touch goes down and comes up on it.
class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;
};

}  // namespace Engine
