#pragma once

#include <bitset>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class Key { Left, Right, Up, Down };

/// One thing that a finger did.
struct Touch {
    enum class Kind { Down, Move, Up };

    Kind kind;
    int finger;
    Vec2 position;
};

/// Fingers and keys. The window or a test feeds them in; the next frame delivers them. Reached by Run::Get<Input>().
class Input {
public:
    Input();

    /// Positions are screen pixels from the bottom left.
    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchUp(int finger, Vec2 position);
    void SetKey(Key key, bool down);

    /// "Horizontal" or "Vertical", from -1 to 1.
    float Axis(std::string_view name) const;
    /// What this frame delivered, in order.
    std::span<const Touch> Touches() const { return _delivered.touches; }

private:
    struct State {
        std::vector<Touch> touches;
        std::bitset<4> keys;
    };

    float Between(Key negative, Key positive) const;

    State _fed;
    State _delivered;
};

}  // namespace Engine
