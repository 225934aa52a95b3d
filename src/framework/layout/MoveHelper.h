#pragma once

#include <vector>

#include "framework/Framework.h"

namespace Vormex {

/// Shifts several objects together on trial: a move is opened, adjusted, and then kept or taken back.
class MoveHelper : public Component {
public:
    void Describe(Fields& fields) override;

    void StartMove();
    /// While a move is open, places every target that far from its snapshot.
    void SetMove(const Vec3& move);
    /// Takes the snapshots anew.
    void Save();
    void Apply() { _started = false; }
    void Revert();

private:
    struct Snapshot {
        Ref<SceneObject> target;
        Vec3 position;
        Vec3 scale;
        Quat rotation;
    };

    std::vector<Ref<SceneObject>> _targets;
    bool _started = false;
    std::vector<Snapshot> _snapshots;
};

}  // namespace Vormex
