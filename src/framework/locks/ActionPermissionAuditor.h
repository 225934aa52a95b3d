#pragma once

#include <vector>

#include "engine/core/Identity.h"

namespace Vormex {

/// A list of holders in which one may stand several times, and in which a removal may cancel an add yet to come.
class ActionPermissionAuditor {
public:
    bool hasBlockers() const { return !_blockers.empty(); }
    int count() const { return static_cast<int>(_blockers.size()); }

    /// With `single`, a holder that is there already gets no second entry.
    void Add(Engine::Identity blocker, bool single = false);
    /// With `skipOnAdd`, removing a holder that is not there makes its next add count for nothing.
    void Remove(Engine::Identity blocker, bool skipOnAdd = false);
    void Clear();

private:
    std::vector<Engine::Identity> _blockers;
    std::vector<Engine::Identity> _skipOnAdd;
};

}  // namespace Vormex
