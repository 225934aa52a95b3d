#pragma once

#include "tests/playtest/senses/SceneReader.h"

namespace Playtest {

/// Something on the screen that is worth a picture.
struct Sight {
    std::string name;
    /// How long it must have been there to look its part.
    float secondsToPose;
};

/// Those that the scene shows now.
std::vector<Sight> SightsOf(const SceneReader& scene);

}  // namespace Playtest
