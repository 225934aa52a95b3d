#pragma once

#include "tests/playtest/senses/SceneReader.h"

namespace Playtest {

/// Notices when a scene has stopped getting anywhere.
class StuckWatch {
public:
    /// On the clock that a pause does not stop.
    static constexpr float PatienceSeconds = 120;

    explicit StuckWatch(const SceneReader& scene) : _scene(scene) {}

    /// To be asked every frame.
    bool IsStuck();
    /// What the player sees, in a few lines.
    std::string Describe() const;

private:
    /// Any change in this is progress.
    struct Stage {
        bool isInMenu = false;
        bool hasEnded = false;
        int roomsStarted = 0;
        int roomsEnded = 0;
        int wave = 0;
        float gems = 0;
        /// Of the sturdiest enemy only, since a boss may call for others without end.
        float enemyHealth = 0;

        bool operator==(const Stage&) const = default;
    };

    Stage CurrentStage() const;

    const SceneReader& _scene;
    Stage _stage;
    Timer _patience{PatienceSeconds};
};

}  // namespace Playtest
