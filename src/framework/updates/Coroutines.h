#pragma once

#include "framework/Framework.h"

namespace Vormex {

/// The host on which plain classes run routines; it is made on first use and outlives scenes.
class Coroutines : public Component {
public:
    static Ref<Coroutines> instance();
    /// The routine must hold a Ref to whatever it uses, and test it after each wait.
    static RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
};

}  // namespace Vormex
