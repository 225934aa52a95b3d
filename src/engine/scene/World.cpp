/*
 * Takes component trees from their placing to their destruction and calls their hooks on the way.
 * Place takes in a held tree; Wake prepares it, makes its objects live and then runs the hooks
 * that are due. Enlist fills the lists that the frame passes walk. Destroy requests wait for the
 * Destruction pass, which shares TearDown with Unload, so that the last hooks run before objects
 * are freed. The lists hold Refs, and the walks skip those that have become empty.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/core/Run.h"
#include "engine/scene/Routines.h"
#include "engine/storage/SaveDisk.h"

namespace Engine {

World::World() {
    Run& run = Run::Current();
    run.AddPass(Phase::StepHooks, [this] { RunTick(Component::StepTick, &Component::OnStep, "OnStep"); });
    run.AddPass(Phase::FrameHooks, [this] {
        RunFirstFrameHooks();
        RunTick(Component::FrameTick, &Component::OnFrame, "OnFrame");
    });
    run.AddPass(Phase::LateHooks, [this] {
        // What appeared earlier in this frame is about to be drawn, so it gets its late hook too.
        RunFirstFrameHooks();
        RunTick(Component::LateTick, &Component::OnLateFrame, "OnLateFrame");
    });
    run.AddPass(Phase::Destruction, [this] { DestroyDoomed(); });
    run.AtEnd([this] { Unload(Survivors::Removed, [] {}); });
}

void World::NotifyPause(bool paused) {
    for (Component* component : AwakeComponents()) {
        component->Guarded("OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
    // A paused game may be killed at once, without a word.
    if (paused) {
        Run::Get<SaveDisk>().WaitBeforeStop();
    } else {
        Run::Get<SaveDisk>().Resume();
    }
}

void World::NotifyQuit() {
    for (Component* component : AwakeComponents()) {
        component->Guarded("OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
    Run::Get<SaveDisk>().WaitBeforeStop();
}

std::vector<Component*> World::AwakeComponents() const {
    // Gathered before any hook is called, because the hooks may change the trees, which a visitor
    // of the walk must not do.
    std::vector<Component*> awake;
    for (const auto& root : _roots) {
        root->ForEachComponentInTree([&](Component& component) {
            if (component._awake) awake.push_back(&component);
        });
    }
    return awake;
}

SceneObject& World::Place(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    if (parent && parent->IsTemplate()) throw std::logic_error("Nothing can be added to template " + parent->Path());
    SceneObject& placed = parent ? parent->AttachChild(std::move(tree)) : *_roots.emplace_back(std::move(tree));
    placed.RefreshActivity();
    std::vector<Component*> components;
    placed.ForEachComponentInTree([&](Component& component) { components.push_back(&component); });
    for (Component* component : components) component->Guarded("OnBuilt", [&] { component->OnBuilt(); });
    return placed;
}

void World::Wake(SceneObject& tree, const std::function<void()>& prepare) {
    ++_treesBeingPrepared;
    try {
        prepare();
    } catch (...) {
        // Otherwise the count would never come back to 0, and trees waiting in _held would stay
        // there.
        --_treesBeingPrepared;
        throw;
    }
    --_treesBeingPrepared;

    std::vector<Component*> components;
    // Example: preparing tree A places B under A and wakes it. The count goes 1, 2, 1, and B waits
    // in _held because A is still held. When A's own preparation ends, the count is 0 and
    // releasing A releases B with it.
    if (tree._parent && tree._parent->_stage == SceneObject::Stage::Held) {
        _held.emplace_back(&tree);
    } else {
        Release(tree, components);
    }
    // A tree that waited for its parent may have been moved out from under it since.
    if (_treesBeingPrepared == 0) {
        for (const Ref<SceneObject>& waiting : std::exchange(_held, {})) {
            if (waiting) Release(*waiting, components);
        }
    }
    SceneObject::RunDueHooks(components);
}

void World::Release(SceneObject& tree, std::vector<Component*>& components) {
    // An object that is live already adds nothing, so a tree reached both through its parent and
    // through _held gets its components listed once. The walk still goes on below it, where a held
    // child may sit.
    if (tree._stage == SceneObject::Stage::Held) {
        tree._stage = SceneObject::Stage::Live;
        for (const auto& component : tree._components) components.push_back(component.get());
    }
    for (const auto& child : tree._children) Release(*child, components);
}

void World::Enlist(Component& component) {
    if (!component._started) _unstarted.emplace_back(&component);
    for (std::size_t tick = 0; tick < Component::TickCount; ++tick) {
        // The bit keeps a component from standing twice in one tick list, and so from being called
        // twice in a pass.
        if (component._listedTicks[tick] || component._ignoredTicks[tick]) continue;
        component._listedTicks.set(tick);
        _ticking[tick].emplace_back(&component);
    }
}

void World::RunFirstFrameHooks() {
    // The size is read anew each time, as a first-frame hook may enlist more components; they get
    // their turn in this same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (!component || !component->_awake || component->_started) continue;
        // Set before the hook, so that a second entry of the same component is passed over.
        component->_started = true;
        component->Guarded("OnFirstFrame", [&] { component->OnFirstFrame(); });
    }
    // Entries that were not awake go too; Enlist takes such a component in again, since it has not
    // started.
    _unstarted.clear();
}

void World::RunTick(Component::Tick tick, void (Component::*hook)(), std::string_view hookName) {
    auto& list = _ticking[tick];
    std::size_t kept = 0;
    // Hooks append to the list while it is walked; what they add has its turn in the next pass.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        if (!component) continue;
        // A component that has not started keeps its place in the list but is not called yet:
        // OnFirstFrame comes before its first tick.
        if (component->_awake && component->_started) component->Guarded(hookName, [&] { (component->*hook)(); });
        if (component->_awake && !component->_ignoredTicks[tick]) {
            list[kept++] = list[i];
        } else {
            component->_listedTicks.reset(tick);
        }
    }
    // Closes the gap between the kept entries and those added by hooks. With A, B, C, D and B gone
    // to sleep, A, C, D move to 0 to 2 and index 3 is erased; an E added meanwhile moves from 4 to
    // 3.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

void World::KeepAcrossScenes(SceneObject& object) {
    // Unload looks for the mark on roots only, so the object has to become one.
    object.SetParent(nullptr);
    object._outlivesScene = true;
}

void World::Unload(Survivors survivors, const std::function<void()>& beforeFreeing) {
    const auto findTrees = [&] {
        Objects trees;
        for (const auto& root : _roots) {
            if (survivors == Survivors::Removed || !root->_outlivesScene) trees.emplace_back(root.get());
        }
        return trees;
    };
    TearDown(findTrees, beforeFreeing);
}

void World::DestroyDoomed() {
    // Last hooks may ask for further destruction, which is then done in this same pass. Each list
    // is swapped out before it is walked, so that such requests land in a fresh one.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            if (!doomed || doomed->_dying) continue;
            doomed->_dying = true;
            RunLastHooks({doomed.Get()});
            // Looked up only after the hooks, which may have changed the list; erasing the entry
            // frees the component.
            std::erase_if(doomed->_object->_components, [gone = doomed.Get()](auto& c) { return c.get() == gone; });
        }
        const Objects doomed = std::exchange(_doomedObjects, {});
        TearDown([&] { return doomed; }, [] {});
    }
}

void World::TearDown(const std::function<Objects()>& findTrees, const std::function<void()>& beforeFreeing) {
    Objects dying;
    // The hooks may put new objects into the trees, which then need their own last hooks.
    for (std::size_t known = 0;; known = dying.size()) {
        std::vector<Component*> components;
        for (const Ref<SceneObject>& tree : findTrees()) {
            if (tree && !tree->IsTemplate()) MarkDying(*tree, dying, components);
        }
        // Example: 3 objects are found and get their hooks, one of which adds a child. The next
        // round finds 4 and runs the hooks of the new one; the third still has 4 and ends the
        // loop.
        if (dying.size() == known) break;
        RunLastHooks(components);
    }
    beforeFreeing();
    for (const Ref<SceneObject>& object : dying) {
        // The returned owner is dropped at once, which frees the object with its children. Their
        // own Refs, later in the list, are then empty and skipped.
        if (object) object->Detach();
    }
}

void World::MarkDying(SceneObject& tree, Objects& objects, std::vector<Component*>& components) {
    if (tree._stage != SceneObject::Stage::Dying) {
        tree._stage = SceneObject::Stage::Dying;
        ++tree._deactivations;
        objects.emplace_back(&tree);
        for (const auto& component : tree._components) {
            component->_dying = true;
            components.push_back(component.get());
        }
    }
    for (const auto& child : tree._children) MarkDying(*child, objects, components);
}

void World::RunLastHooks(const std::vector<Component*>& components) {
    // A loop of its own, so that the whole batch has had its disable hooks before the first
    // OnDestroy.
    for (Component* component : components) component->EnableOrDisableIfDue();
    for (Component* component : components) {
        if (component->_created) component->Guarded("OnDestroy", [&] { component->OnDestroy(); });
    }
}

}  // namespace Engine
