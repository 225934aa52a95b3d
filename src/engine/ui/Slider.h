#pragma once

#include "engine/Engine.h"

namespace Engine {

/// A value between two limits, shown by a fill and perhaps a handle; when interactable, a finger sets it.
class Slider : public Component {
public:
    float Value() const;
    /// Clamps, and raises onValueChanged when the value changed.
    void SetValue(float value);

    Event<float> onValueChanged;
};

}  // namespace Engine
