#include "tests/playtest/Session.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/SaveDisk.h"

namespace Playtest {

Session::Session(const Options& options)
    : _run({options.assets, options.saves, options.seed, "Settings/ProjectContext"}),
      _frameSeconds(1.0f / static_cast<float>(options.framesPerSecond)),
      _shots(options.shots) {
    // The save folder is held before anything in it is read: another game or playtest on it ends this one here.
    Run::Get<SaveDisk>();
    Run::Get<Assets>().CheckAll();
    _run.display.size = GameAreaIn(options.size).size;
    if (!_shots.empty()) {
        std::filesystem::create_directories(_shots);
        _renderer.emplace(_window.emplace(options.size));
    }
    Run::Get<Scenes>().LoadNow("BootScene");
}

void Session::SavePicture(const std::string& name) {
    _renderer->Draw();
    _renderer->SaveScreenshot(_shots / (name + ".png"));
}

}  // namespace Playtest
