#pragma once

#include <fstream>

#include "tests/playtest/Session.h"
#include "tests/playtest/watchers/Photographer.h"

namespace Playtest {

/// Boots the game and plays the attempts that were asked for, one game scene each.
class Playthrough {
public:
    explicit Playthrough(const Options& options);

    /// False when it got stuck.
    bool Play();

private:
    bool AwaitGameScene();
    bool PlayAttempt(int number);

    Options _options;
    Session _session;
    Photographer _photographer{_session};
    /// The player's own, so that its choices draw nothing from the game's source.
    RandomSource _random;
    /// Closed unless rolls are asked for.
    std::ofstream _rolls;
};

}  // namespace Playtest
