/*
 * Makes the shared routine host on demand, one per run, and starts routines on it.
 */
#include "framework/updates/Coroutines.h"

namespace Vormex {

REGISTER_TYPE(Coroutines);

Ref<Coroutines> Coroutines::instance() {
    auto& host = Run::Get<Ref<Coroutines>>();
    if (!host) {
        const Ref<SceneObject> object = SceneObject::Create("Coroutines");
        KeepAcrossScenes(object);
        host = object->Add<Coroutines>();
    }
    return host;
}

RoutineHandle Coroutines::StartRoutine(Routine routine) {
    // The qualifier matters: without it, this static function would call itself forever.
    return instance()->Component::StartRoutine(std::move(routine));
}

}  // namespace Vormex
