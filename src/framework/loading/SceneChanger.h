#pragma once

#include <string>

#include "engine/inject/Installer.h"
#include "framework/Framework.h"

namespace Engine {
class SceneLoad;
}

namespace Vormex {

class LoadingSettings;
class SceneItem;

/// Switches scenes behind two loading bars, one in the old scene and one in the new, and announces the second's phases.
class SceneChanger : public Service {
public:
    static SceneChanger& instance() { return Run::Get<SceneChanger>(); }
    static Ref<LoadingSettings> loadingSettings();

    /// Starts to load the scene and holds its activation back.
    void PrepareScene(const std::string& sceneName);
    void ChangeScene(const std::string& sceneName);
    /// Goes to the prepared scene: behind a bar when the current scene has a scene item, else at once.
    void ChangeScene();
    void ChangeWithScreen(const std::string& sceneName);
    /// Fills a bar over the current scene, then lets the prepared one in.
    void Load();
    /// Lets the prepared scene in.
    void LoadScene();

    void AddScene(Ref<SceneItem> sceneItem);
    static void AddSceneStatic(Ref<SceneItem> sceneItem) { instance().AddScene(sceneItem); }

    /// Refuses a scene that holds no SceneItem: its loading screen would never end.
    static void RequireSceneItem(const std::string& sceneName);

    /// True from the moment a scene registers until its loading screen is gone.
    bool loaderShown() const { return _loaderShown; }

    TheSignal<> onLoaderShown;
    TheSignal<> onLoaderHideStarted;
    TheSignal<> onLoaderHiden;

private:
    void ShowPreLoadingScreen();
    void OnScreenHiden();

    Ref<SceneItem> _currentItem;
    Ref<SceneLoad> _preparedSceneOperation;
    bool _loaderShown = false;
};

/// Offers the run's scene changer for injection.
class SceneChangerInstaller : public InstallerAsset {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Vormex
