#pragma once

#include "engine/ui/Button.h"
#include "tests/playtest/senses/SceneReader.h"

namespace Playtest {

/// A pixel at which a touch would work the control; none while it is hidden, covered or not usable.
std::optional<Vec2> TouchPointOf(Ref<Control> control);

/// Those of the buttons that a touch could work now.
std::vector<Ref<Button>> Touchable(std::vector<Ref<Button>> buttons);

template <class Source>
std::vector<Ref<Button>> TouchableIn(const Source& component) {
    return Touchable(SceneReader::ShownIn<Button>(component));
}

}  // namespace Playtest
