#pragma once

#include "framework/locks/ActionPermissionAuditor.h"
#include "framework/startup/InjectableController.h"

namespace Vormex {

/// Stops game time while anyone holds it paused. Every Pause needs its own Resume, also from the same holder.
class PauseController : public InjectableController {
public:
    bool paused() const { return _permissionAuditor.hasBlockers(); }

    void Pause(Identity pauserId);
    void Resume(Identity pauserId);
    /// Resumes when no holder is left, even if the game was not paused.
    bool TryResume();
    /// Drops every holder. With `smooth`, onResume is raised before time runs again; otherwise after.
    void ForceResume(bool smooth);

    TheSignal<> onPause;
    TheSignal<> onResume;

private:
    ActionPermissionAuditor _permissionAuditor;
};

}  // namespace Vormex
