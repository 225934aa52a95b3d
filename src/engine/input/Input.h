#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

enum class Key { Left, Right, Up, Down };

/// Fingers and keys. The window or a test feeds them in; the next frame delivers them. Reached by Run::Get<Input>().
class Input {
public:
    /// Positions are screen pixels from the bottom left.
    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchUp(int finger, Vec2 position);
    void SetKey(Key key, bool down);

    /// "Horizontal" or "Vertical", from -1 to 1.
    float Axis(std::string_view name) const;
};

}  // namespace Engine
