#pragma once

#include "tests/playtest/Playtest.h"

namespace Engine {
class Control;
class Joystick;
}  // namespace Engine

namespace Playtest {

/// One finger on the screen: the only way in which a player acts on the game.
class Finger {
public:
    explicit Finger(int id) : _id(id) {}
    ~Finger() { Lift(); }
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    /// Once a frame: carries a tap or a drag on.
    void Update();
    /// A tap or a drag is under way.
    bool IsBusy() const { return _stroke.has_value(); }

    void Tap(Vec2 point);
    /// False when no touch would work the control.
    bool Tap(Ref<Control> control);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// Holds the stick so that the hero walks in that direction on the floor, and lets go of it for none. False when
    /// the stick cannot be grabbed.
    bool Steer(Ref<Joystick> stick, Vec2 direction);
    void Lift();

private:
    struct Stroke {
        Vec2 from;
        Vec2 to;
        double start;
        float seconds;
    };

    void Press(Vec2 point);
    void MoveTo(Vec2 point);

    int _id;
    /// Where it touches the screen, if it does.
    std::optional<Vec2> _point;
    std::optional<Stroke> _stroke;
};

}  // namespace Playtest
