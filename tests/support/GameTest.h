#pragma once

#include "framework/loading/SceneChanger.h"
#include "tests/support/RunTest.h"
#include "tests/support/Touches.h"

namespace Testing {

/// The shipped game, with no window. A test prepares what it needs, such as saves or the screen, then calls Boot.
class GameTest : public RunTest {
protected:
    GameTest() : RunTest("Settings/ProjectContext") {}

    /// Checks the data and opens the boot scene, as a launch does.
    static void Launch() {
        Run::Get<Assets>().CheckAll();
        Run::Get<Scenes>().LoadNow("BootScene");
    }

    /// Launches, and runs until the game scene can be played.
    void Boot() {
        Launch();
        AwaitLoadedScene();
    }

    /// Kills the game and boots it again on the same saves.
    void Reboot() {
        Restart();
        Boot();
    }

    /// Runs until the next loading screen has gone.
    void AwaitLoadedScene() {
        const Vormex::TheSignal<>& loaded = Vormex::SceneChanger::instance().onLoaderHiden;
        const int before = loaded.dispatchCount();
        if (!RunUntil([&] { return loaded.dispatchCount() > before; }))
            throw std::runtime_error("No scene has loaded.");
    }
};

}  // namespace Testing
