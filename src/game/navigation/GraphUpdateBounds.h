#pragma once

#include <optional>
#include <vector>

#include "game/Game.h"

namespace GameCore {

/// Names the regions of the path-finding graphs that a partial rescan should cover.
class GraphUpdateBounds : public Component {
public:
    virtual const std::vector<Bounds>& bounds() = 0;
};

/// The box of one collider, as it stood when first asked for.
class AssignColliderGraphUpdateBounds : public GraphUpdateBounds {
public:
    void Describe(Fields& fields) override;
    const std::vector<Bounds>& bounds() override;

private:
    Ref<Collider> _collider;
    std::vector<Bounds> _boundsCached;
};

/// The boxes of an object's colliders, or of all below it, as they stood when first asked for.
class GetCollidersGraphUpdateBounds : public GraphUpdateBounds {
public:
    void Describe(Fields& fields) override;
    const std::vector<Bounds>& bounds() override;

    bool IsFromChildren() const { return _fromChildren; }
    void ForceCache();

private:
    const std::vector<Ref<Collider>>& colliders();

    Ref<SceneObject> _colliderOwner;
    bool _fromChildren = false;
    bool _getBoundsFromInactive = true;
    std::optional<std::vector<Ref<Collider>>> _collidersCached;
    std::optional<std::vector<Bounds>> _boundsCached;
};

}  // namespace GameCore
