#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Fades everything on and below its object, and can keep touches from it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

}  // namespace Engine
