/*
 * Collects what fingers and keys do between frames in _fed, and hands it over as _delivered in the
 * input phase. Readers see only _delivered, so their answers stay the same until the next
 * delivery.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/Engine.h"

namespace Engine {

Input::Input() {
    Run::Current().AddPass(Phase::Input, [this] {
        _delivered = _fed;
        // Touches are events and go out once; keys are states, so they stay set until SetKey
        // changes them.
        _fed.touches.clear();
    });
}

void Input::TouchDown(int finger, Vec2 position) {
    _fed.touches.push_back({Touch::Kind::Down, finger, position});
}

void Input::TouchMove(int finger, Vec2 position) {
    _fed.touches.push_back({Touch::Kind::Move, finger, position});
}

void Input::TouchUp(int finger, Vec2 position) {
    _fed.touches.push_back({Touch::Kind::Up, finger, position});
}

void Input::SetKey(Key key, bool down) {
    _fed.keys.set(static_cast<std::size_t>(key), down);
}

float Input::Axis(std::string_view name) const {
    if (name == "Horizontal") return Between(Key::Left, Key::Right);
    if (name == "Vertical") return Between(Key::Down, Key::Up);
    throw std::invalid_argument(fmt::format("There is no input axis \"{}\".", name));
}

float Input::Between(Key negative, Key positive) const {
    const auto pull = [this](Key key) { return _delivered.keys[static_cast<std::size_t>(key)] ? 1.0f : 0.0f; };
    // Opposite keys held together cancel out to 0.
    return pull(positive) - pull(negative);
}

}  // namespace Engine
