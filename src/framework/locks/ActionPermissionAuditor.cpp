/*
 * Keeps a list of holders next to a list of adds to be ignored.
 */
#include "framework/locks/ActionPermissionAuditor.h"

#include "framework/helpers/ArrayExtensions.h"

namespace Vormex {

void ActionPermissionAuditor::Add(Engine::Identity blocker, bool single) {
    // After Remove(a, true) with a absent, the next Add(a) uses up that mark and adds nothing.
    if (ArrayExtensions::Remove(_skipOnAdd, blocker)) return;
    if (!single || !ArrayExtensions::Contains(_blockers, blocker)) _blockers.push_back(blocker);
}

void ActionPermissionAuditor::Remove(Engine::Identity blocker, bool skipOnAdd) {
    if (!ArrayExtensions::Remove(_blockers, blocker) && skipOnAdd) _skipOnAdd.push_back(blocker);
}

void ActionPermissionAuditor::Clear() {
    _blockers.clear();
    _skipOnAdd.clear();
}

}  // namespace Vormex
