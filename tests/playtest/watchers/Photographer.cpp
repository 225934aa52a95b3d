/*
 * Times how long each sight has lasted without a break, and saves its picture when the wait is
 * over.
 */
#include "tests/playtest/watchers/Photographer.h"

#include "tests/playtest/senses/Sights.h"

namespace Playtest {

void Photographer::Update(const SceneReader& scene) {
    if (!_session.TakesPictures()) return;

    // Built anew each frame: a lasting sight keeps its timer, while one that vanished starts over
    // on its return.
    std::map<std::string, Timer> posing;
    for (const Sight& sight : SightsOf(scene)) {
        const auto known = _posing.find(sight.name);
        posing.emplace(sight.name, known != _posing.end() ? known->second : Timer(sight.secondsToPose));
    }
    _posing = std::move(posing);
    for (const auto& [name, ready] : _posing) {
        if (ready.IsDue()) Take(name);
    }
}

void Photographer::Take(const std::string& name) {
    // The insertion succeeds only for a new name.
    if (_session.TakesPictures() && _taken.insert(name).second) _session.SavePicture(name);
}

}  // namespace Playtest
