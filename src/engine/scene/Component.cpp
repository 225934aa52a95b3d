/*
 * Takes a component through its create, enable and disable hooks. Both "IfDue" methods compare the
 * flags with the present state and run a hook only when something has changed, so they may be
 * called at any time. Creation has to be tried first, since a component that is not created cannot
 * wake. Hooks run through Guarded, so a std::exception from one is logged and does not reach the
 * caller.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

std::string Component::ClassName() const {
    return std::string(WithoutNamespace(FullClassName(typeid(*this))));
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    CreateIfDue();
    EnableOrDisableIfDue();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy() || _dying) return {};
    return Run::Get<Routines>().Start(*this, std::move(routine));
}

bool Component::Invoke(std::string_view operation) {
    const auto call = Fields::FindOperation(*this, operation);
    // A call that throws a std::exception still counts as found, so the result is true.
    if (call) Guarded(operation, call);
    return static_cast<bool>(call);
}

bool Component::HasOperation(std::string_view operation) {
    return static_cast<bool>(Fields::FindOperation(*this, operation));
}

void Component::CreateIfDue() {
    if (_created || _dying || !_object->RunsHooks()) return;
    // Set before the hook, so a nested call cannot run it twice; a hook that throws is not tried
    // again.
    _created = true;
    Guarded("OnCreate", [this] { OnCreate(); });
}

void Component::EnableOrDisableIfDue() {
    const bool awake = _created && _enabled && !_dying && _object->RunsHooks();
    if (awake == _awake) return;
    // Recorded first: if OnEnable calls SetEnabled(false), the nested call sees an awake component
    // and runs OnDisable at once.
    _awake = awake;
    if (awake) {
        Run::Get<World>().Enlist(*this);
        Guarded("OnEnable", [this] { OnEnable(); });
    } else {
        Guarded("OnDisable", [this] { OnDisable(); });
    }
}

void Component::LogFailure(std::string_view what, const std::exception& error) const {
    Log::Failure(fmt::format("{} of {} on {}", what, ClassName(), _object->Path()), error);
}

}  // namespace Engine
