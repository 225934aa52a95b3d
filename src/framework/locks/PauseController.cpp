/*
 * Turns a list of holders into a stopped or running time scale, with a signal at each change.
 */
#include "framework/locks/PauseController.h"

namespace Vormex {

void PauseController::Pause(Identity pauserId) {
    _permissionAuditor.Add(pauserId);
    // Counted after the add, so only the first holder stops time and raises the signal; later ones
    // just lengthen the list.
    if (_permissionAuditor.count() > 1) return;
    Time::SetScale(0);
    onPause.Dispatch();
}

void PauseController::Resume(Identity pauserId) {
    _permissionAuditor.Remove(pauserId);
    TryResume();
}

bool PauseController::TryResume() {
    if (paused()) return false;
    onResume.Dispatch();
    // A listener may have paused again.
    if (!paused()) Time::SetScale(1);
    return true;
}

void PauseController::ForceResume(bool smooth) {
    _permissionAuditor.Clear();
    if (!smooth) Time::SetScale(1);
    TryResume();
}

}  // namespace Vormex
