#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Something that a canvas draws.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Color color;
    /// Whether it catches touches, for itself or for the control it belongs to.
    bool touchTarget = false;
};

}  // namespace Engine
