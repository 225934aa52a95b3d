#pragma once

#include <map>
#include <set>

#include "tests/playtest/Session.h"
#include "tests/playtest/senses/SceneReader.h"

namespace Playtest {

/// Saves one picture of each sight of the game, the first time that it comes up. Without a folder it does nothing.
class Photographer {
public:
    explicit Photographer(Session& session) : _session(session) {}

    /// Once a frame.
    void Update(const SceneReader& scene);
    void Take(const std::string& name);

private:
    Session& _session;
    std::set<std::string> _taken;
    /// The sights of the last frame, and when each will be ready.
    std::map<std::string, Timer> _posing;
};

}  // namespace Playtest
