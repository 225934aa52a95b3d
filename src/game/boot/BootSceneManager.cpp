/*
 * Shows the loading screen at startup and then changes to the game scene. If an initialize
 * callback is set and still pending, a waiting bar runs until it reports; otherwise loading begins
 * at once.
 */
#include "game/boot/BootSceneManager.h"

#include "framework/analytics/PondrelInitializeCallback.h"
#include "framework/loading/LoadingSettings.h"
#include "framework/loading/SceneChanger.h"
#include "framework/scenery/SceneNames.h"

namespace GameCore {
namespace {

constexpr float WaitingAmount = 50;
constexpr float WaitingSeconds = 5;

}  // namespace

REGISTER_TYPE(BootSceneManager);

void BootSceneManager::Describe(Fields& fields) {
    fields.Required("loadingScreen", _loadingScreen);
    fields.Optional("pondrelInitializeCallback", _pondrelInitializeCallback);
}

void BootSceneManager::Check(const Checker& check) {
    LoadingSettings::Require(check);
    SceneChanger::RequireSceneItem(GCStr::GameScene);
}

void BootSceneManager::OnCreate() {
    if (_pondrelInitializeCallback && !_pondrelInitializeCallback->initialized()) {
        // Once lets a single report start the load, and it is registered before the waiting bar
        // appears.
        _pondrelInitializeCallback->onInitialize.Once(this, &BootSceneManager::Load);
        _loadingScreen->Show(WaitingAmount, WaitingSeconds, true, {});
    } else {
        Load();
    }
}

void BootSceneManager::Load() {
    // Control passes to CompleteLoad through the loading screen, which receives it as a callback.
    _loadingScreen->Show(LoadingSettings::data()->preLoadingAmount, &CompleteLoad, false);
}

void BootSceneManager::CompleteLoad() {
    SceneChanger::instance().ChangeScene(GCStr::GameScene);
}

}  // namespace GameCore
