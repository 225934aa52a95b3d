#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Owns every live scene object, calls the per-frame hooks, and destroys objects in an orderly way.
class World {
public:
    World();

    std::span<const std::unique_ptr<SceneObject>> Roots() const { return _roots; }

    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Included) const {
        std::vector<Ref<T>> matches;
        for (const auto& root : _roots) {
            if (inactive == Inactive::Skipped && !root->IsActiveSelf()) continue;
            for (const Ref<T>& match : root->FindAllInChildren<T>(inactive)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    Ref<T> Find(Inactive inactive = Inactive::Included) const {
        const auto matches = FindAll<T>(inactive);
        return matches.empty() ? Ref<T>() : matches.front();
    }

    /// Tells every awake component; a pause and a quit then wait until what was stored is on the disk, within the
    /// save disk's one bound for the game's stop.
    void NotifyPause(bool paused);
    void NotifyQuit();

    /// Puts a freshly built tree under the parent or among the roots. It is held: no hook runs until Wake.
    SceneObject& Place(std::unique_ptr<SceneObject> tree, SceneObject* parent);
    /// Prepares (injects) a held tree, then gives it its hooks. Under a parent that is still held it waits for that.
    void Wake(SceneObject& tree, const std::function<void()>& prepare);

    void DestroyLater(Ref<SceneObject> object) { _doomedObjects.push_back(object); }
    void DestroyLater(Ref<Component> component) { _doomedComponents.push_back(component); }
    void KeepAcrossScenes(SceneObject& object);

    enum class Survivors { Kept, Removed };
    /// All disable hooks, all destroy hooks, `beforeFreeing`, and only then the memory.
    void Unload(Survivors survivors, const std::function<void()>& beforeFreeing);

private:
    friend class Component;
    friend class SceneObject;

    using Objects = std::vector<Ref<SceneObject>>;

    void Enlist(Component& component);
    void RunFirstFrameHooks();
    void RunTick(Component::Tick tick, void (Component::*hook)(), std::string_view hookName);
    std::vector<Component*> AwakeComponents() const;

    static void Release(SceneObject& tree, std::vector<Component*>& components);
    void DestroyDoomed();
    void TearDown(const std::function<Objects()>& findTrees, const std::function<void()>& beforeFreeing);
    static void MarkDying(SceneObject& tree, Objects& objects, std::vector<Component*>& components);
    static void RunLastHooks(const std::vector<Component*>& components);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, Component::TickCount> _ticking;
    Objects _held;
    int _treesBeingPrepared = 0;
    Objects _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace Engine
