#pragma once

#include <bitset>
#include <exception>
#include <string>
#include <string_view>

#include "engine/assets/Described.h"
#include "engine/inject/Injected.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Collider;
class SceneObject;

/// One behaviour of a scene object. A destructor does nothing: what a component joins in one hook it leaves in another.
class Component : public InjectionTarget, public Described {
public:
    /// The object this component is on; not yet there in the constructor.
    SceneObject* GetObject() const { return _object; }
    /// The name of the run-time class, without its namespace.
    std::string ClassName() const;

    bool IsEnabled() const { return _enabled; }
    /// Runs the enable or disable hook inside the call.
    void SetEnabled(bool enabled);
    /// True between the enable hook and the disable hook.
    bool IsActiveAndEnabled() const { return _awake; }
    /// Whether the data lists this component under `bind`.
    bool IsBound() const { return _bound; }

    /// Runs the routine's first step at once. It stops when the object is deactivated (not when the component is
    /// disabled), and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);

    /// Calls an operation that Describe names, as animation events do; false when there is none of that name.
    bool Invoke(std::string_view operation);
    bool HasOperation(std::string_view operation);

    /// Logs what the function throws, with this component's class and place.
    template <class Function>
    void Guarded(std::string_view what, Function&& function) {
        try {
            function();
        } catch (const std::exception& error) {
            LogFailure(what, error);
        }
    }

    /// From a collider on this component's own object, also while the component is disabled.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    /// The tree's fields are set, and it stands under its parent. Before injection; also on inactive
    /// objects. Meant for engine components that derive state from their fields.
    virtual void OnBuilt() {}
    /// Once, when the object is first active; all creation hooks of a tree come before its enable hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first frame hook.
    virtual void OnFirstFrame() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class TreeBuilder;
    friend class TreeCopier;
    friend class World;

    enum Tick { StepTick, FrameTick, LateTick, TickCount };

    // Override these three like any hook. They are private so that no override calls them: a call here tells the
    // world that the component does not use the hook, and takes it off that list for good.
    virtual void OnStep() { _ignoredTicks.set(StepTick); }
    virtual void OnFrame() { _ignoredTicks.set(FrameTick); }
    virtual void OnLateFrame() { _ignoredTicks.set(LateTick); }

    void CreateIfDue();
    void EnableOrDisableIfDue();
    void LogFailure(std::string_view what, const std::exception& error) const;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _bound = false;
    bool _created = false;
    bool _awake = false;
    bool _started = false;
    bool _dying = false;
    std::bitset<TickCount> _listedTicks;
    std::bitset<TickCount> _ignoredTicks;
};

}  // namespace Engine
