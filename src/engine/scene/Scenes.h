#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/inject/Container.h"

namespace Engine {

/// A scene that is ready to replace the current one, at the end of the first frame in which that is allowed.
class SceneLoad : public Object {
public:
    void AllowActivation() { _allowed = true; }

private:
    friend class Scenes;

    Ref<SceneObject> _scene;
    bool _allowed = false;
};

/// Loads and unloads scenes, and keeps the project's container and the current scene's.
class Scenes {
public:
    /// Where the scenes' files are, in the assets folder.
    static constexpr std::string_view Folder = "scenes/";

    Scenes();
    ~Scenes();

    /// Prepares "scenes/<name>" with its activation held back. It replaces a load that is still waiting.
    Ref<SceneLoad> Prepare(const std::string& name);
    /// Replaces the current scene at once. For the first scene of a run; never from inside a frame.
    Ref<SceneObject> LoadNow(const std::string& name);
    Ref<SceneObject> LoadNow(Ref<SceneObject> scene);

    /// The root object of the current scene.
    Ref<SceneObject> Current() const { return _current; }
    Ref<Container> SceneContainer() const { return _sceneContainer.get(); }

    /// Has a function run in every run, right after its first scene has loaded. Returns true, for a static to hold.
    static bool AfterFirstScene(void (*startUp)());

    Event<> unloaded;

private:
    void SwitchIfAllowed();
    void Unload();
    void OpenProjectContext();

    std::unique_ptr<Container> _projectContainer;
    std::unique_ptr<Container> _sceneContainer;
    std::unique_ptr<SceneLoad> _pending;
    Ref<SceneObject> _current;
};

}  // namespace Engine
