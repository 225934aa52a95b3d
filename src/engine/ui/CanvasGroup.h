#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Fades everything on and below its object, and can keep touches from it.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    /// When false, the controls below still catch touches but do nothing.
    bool interactable = true;
    /// When false, touches pass through everything below.
    bool blocksTouches = true;
};

}  // namespace Engine
