/*
 * Replaces one scene by a copy of another's template, injected from a container before its hooks
 * run. Prepare parks a scene, and the SceneSwitch pass hands it to LoadNow once its activation is
 * allowed. LoadNow removes the old scene, makes a new scene container on top of the project's, and
 * opens the copy with it.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/core/Run.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Built at the first call, so that AfterFirstScene works from the initializer of a static,
// whichever source file's statics come first.
std::vector<void (*)()>& StartUps() {
    static std::vector<void (*)()> startUps;
    return startUps;
}

Ref<SceneObject> SceneNamed(const std::string& name) {
    return Run::Get<Assets>().LoadTemplate(std::string(Scenes::Folder) + name);
}

SceneObject& Open(SceneObject& original, Container& container) {
    World& world = Run::Get<World>();
    SceneObject& root = world.Place(CopyTree(original), nullptr);
    world.Wake(root, [&] { container.Install(root); });
    return root;
}

}  // namespace

Scenes::Scenes() {
    Run& run = Run::Current();
    run.AddPass(Phase::SceneSwitch, [this] { SwitchIfAllowed(); });
    run.AtEnd([this] {
        Unload();
        Run::Get<World>().Unload(World::Survivors::Removed, [this] {
            if (_projectContainer) _projectContainer->DisposeServices();
        });
    });
}

Scenes::~Scenes() = default;

Ref<SceneLoad> Scenes::Prepare(const std::string& name) {
    auto load = std::make_unique<SceneLoad>();
    load->_scene = SceneNamed(name);
    _pending = std::move(load);
    return _pending.get();
}

Ref<SceneObject> Scenes::LoadNow(const std::string& name) {
    return LoadNow(SceneNamed(name));
}

Ref<SceneObject> Scenes::LoadNow(Ref<SceneObject> scene) {
    // Read before OpenProjectContext, which makes the container that this tests.
    const bool isFirst = !_projectContainer;
    if (isFirst) OpenProjectContext();
    Unload();
    _sceneContainer = std::make_unique<Container>(_projectContainer.get());
    _current = &Open(*scene, *_sceneContainer);
    if (isFirst) {
        for (const auto startUp : StartUps()) startUp();
    }
    return _current;
}

bool Scenes::AfterFirstScene(void (*startUp)()) {
    StartUps().push_back(startUp);
    return true;
}

void Scenes::SwitchIfAllowed() {
    if (!_pending || !_pending->_allowed) return;
    const Ref<SceneObject> scene = _pending->_scene;
    // Emptied before the load, whose hooks may already Prepare the next scene; emptied afterwards,
    // it would lose that one.
    _pending.reset();
    LoadNow(scene);
}

void Scenes::Unload() {
    if (!_sceneContainer) return;
    Run::Get<World>().Unload(World::Survivors::Kept, [this] { _sceneContainer->DisposeServices(); });
    _sceneContainer.reset();
    unloaded.Raise();
}

void Scenes::OpenProjectContext() {
    _projectContainer = std::make_unique<Container>();
    const std::string& path = Run::Current().setup.projectContext;
    if (!path.empty()) KeepAcrossScenes(&Open(*Run::Get<Assets>().LoadTemplate(path), *_projectContainer));
}

}  // namespace Engine
