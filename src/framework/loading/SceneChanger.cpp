/*
 * Takes the game from one scene to the next in two halves. PrepareScene stores a load whose
 * activation is held back, and LoadScene releases it, either at once or when a bar over the old
 * scene has filled. The new scene's item then calls AddScene, which puts up the second bar and
 * passes its hide signals on to this service's listeners. Nothing changes unless a scene was
 * prepared first.
 */
#include "framework/loading/SceneChanger.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "framework/loading/LoadingSettings.h"
#include "framework/loading/SceneItem.h"

namespace Vormex {

REGISTER_TYPE(SceneChangerInstaller);

Ref<LoadingSettings> SceneChanger::loadingSettings() {
    return LoadingSettings::data();
}

// Loads the scene's template and looks for the item among its children, because AddScene is what
// starts the second bar.
void SceneChanger::RequireSceneItem(const std::string& sceneName) {
    const std::string path = std::string(Scenes::Folder) + sceneName;
    if (!Run::Get<Assets>().LoadTemplate(path)->FindInChildren<SceneItem>()) {
        DataFiles::OriginOf(path).Fail("the scene holds no SceneItem, so its loading screen would never end");
    }
}

void SceneChanger::PrepareScene(const std::string& sceneName) {
    _preparedSceneOperation = Run::Get<Scenes>().Prepare(sceneName);
}

void SceneChanger::ChangeScene(const std::string& sceneName) {
    PrepareScene(sceneName);
    ChangeScene();
}

void SceneChanger::ChangeScene() {
    // With no prepared scene the call does nothing, so no bar fills in vain.
    if (!_preparedSceneOperation) return;
    if (_currentItem) {
        Load();
    } else {
        LoadScene();
    }
}

void SceneChanger::ChangeWithScreen(const std::string& sceneName) {
    PrepareScene(sceneName);
    ShowPreLoadingScreen();
}

void SceneChanger::Load() {
    if (_currentItem) ShowPreLoadingScreen();
}

void SceneChanger::LoadScene() {
    if (_preparedSceneOperation) _preparedSceneOperation->AllowActivation();
}

void SceneChanger::ShowPreLoadingScreen() {
    // Without a scene item, or one without a canvas, there is nowhere to put the bar: the scene changes at once.
    const Ref<Canvas> canvas = _currentItem ? _currentItem->mainCanvas() : nullptr;
    if (!canvas) return LoadScene();
    // The prepared scene is let in only by the fill's callback, once the bar has reached its
    // amount.
    Instantiate(loadingSettings()->preLoadingScreen, canvas->GetObject())->Show([this] { LoadScene(); });
}

void SceneChanger::AddScene(Ref<SceneItem> sceneItem) {
    _currentItem = sceneItem;
    const Ref<PostLoadingScreen> screen =
        Instantiate(loadingSettings()->postLoadingScreen, sceneItem->mainCanvas()->GetObject());
    // Starts the second bar where the first one stopped: if that ended at 70, this one goes on
    // from 70.
    screen->Show(loadingSettings()->preLoadingAmount);
    // Set before the signal, so that a listener asking loaderShown() already gets true.
    _loaderShown = true;
    onLoaderShown.Dispatch();
    screen->onHideStarted.Once(this, [this] { onLoaderHideStarted.Dispatch(); });
    screen->onHiden.Once(this, &SceneChanger::OnScreenHiden);
}

void SceneChanger::OnScreenHiden() {
    _loaderShown = false;
    // Marks the end of the launch for whoever times it.
    if (onLoaderHiden.dispatchCount() == 0) Log::Info("The game is ready to play.");
    // Must follow the count check above, which holds only before the first dispatch.
    onLoaderHiden.Dispatch();
}

void SceneChangerInstaller::InstallBindings(Container& container) {
    container.BindInstance<SceneChanger>(&SceneChanger::instance());
}

}  // namespace Vormex
