#pragma once

#include <fstream>

#include "tests/playtest/senses/SceneReader.h"

namespace Playtest {

/// Writes a line of JSON each time a roll's reels stop: the coins in hand and the price of each card.
class RollWatch {
public:
    RollWatch(const SceneReader& scene, int attempt, std::ofstream& out);

    /// Once a frame.
    void Update();

private:
    const SceneReader& _scene;
    int _attempt;
    std::ofstream& _out;
    int _rolls = 0;
    bool _wasAwaiting = false;
};

}  // namespace Playtest
