/*
 * Moves targets relative to saved local poses, so repeated calls to SetMove replace each other
 * instead of adding up.
 */
#include "framework/layout/MoveHelper.h"

namespace Vormex {

REGISTER_TYPE(MoveHelper);

void MoveHelper::Describe(Fields& fields) {
    fields.Required("targets", _targets);
}

void MoveHelper::StartMove() {
    _started = true;
    Save();
}

void MoveHelper::SetMove(const Vec3& move) {
    if (!_started) return;
    for (const Snapshot& snapshot : _snapshots) {
        if (snapshot.target) snapshot.target->SetLocalPosition(snapshot.position + move);
    }
}

// Saving during an open move makes the current places the new origin: a move of 1, a save and
// another move of 1 end 2 away.
void MoveHelper::Save() {
    _snapshots.clear();
    for (const Ref<SceneObject>& target : _targets) {
        if (target)
            _snapshots.push_back({target, target->LocalPosition(), target->LocalScale(), target->LocalRotation()});
    }
}

// Needs no open move, and keeps the snapshots.
void MoveHelper::Revert() {
    for (const Snapshot& snapshot : _snapshots) {
        if (!snapshot.target) continue;
        snapshot.target->SetLocalPosition(snapshot.position);
        snapshot.target->SetLocalRotation(snapshot.rotation);
        snapshot.target->SetLocalScale(snapshot.scale);
    }
    _started = false;
}

}  // namespace Vormex
