/*
 * Gathers the world boxes of colliders for partial graph rescans and keeps them after the first
 * request. Later movement of a collider shows only after ForceCache, which measures again but over
 * the same list of colliders, as that is searched for once.
 */
#include "game/navigation/GraphUpdateBounds.h"

#include "engine/physics/Collider.h"

namespace GameCore {

REGISTER_TYPE(AssignColliderGraphUpdateBounds);
REGISTER_TYPE(GetCollidersGraphUpdateBounds);

void AssignColliderGraphUpdateBounds::Describe(Fields& fields) {
    fields.Required("collider", _collider);
}

const std::vector<Bounds>& AssignColliderGraphUpdateBounds::bounds() {
    // Empty means not measured yet, since a filled cache holds exactly one box.
    if (_boundsCached.empty()) _boundsCached = {_collider->WorldBounds()};
    return _boundsCached;
}

void GetCollidersGraphUpdateBounds::Describe(Fields& fields) {
    fields.Required("colliderOwner", _colliderOwner);
    fields.Optional("fromChildren", _fromChildren);
    fields.Optional("getBoundsFromInactive", _getBoundsFromInactive);
}

const std::vector<Bounds>& GetCollidersGraphUpdateBounds::bounds() {
    if (!_boundsCached) ForceCache();
    return *_boundsCached;
}

// Replaces the contents that bounds() hands out by reference, so it must not run while a caller
// loops over them.
void GetCollidersGraphUpdateBounds::ForceCache() {
    _boundsCached.emplace();
    for (const Ref<Collider>& collider : colliders()) {
        if (!collider) continue;
        const SceneObject& object = *collider->GetObject();
        const bool hasSize = _getBoundsFromInactive || object.IsActiveInHierarchy();
        // With _getBoundsFromInactive off, a collider on an inactive object still adds an entry,
        // but one shrunk to a point at the object's position.
        _boundsCached->push_back(hasSize ? collider->WorldBounds() : Bounds{object.Position(), object.Position()});
    }
}

const std::vector<Ref<Collider>>& GetCollidersGraphUpdateBounds::colliders() {
    if (!_collidersCached) {
        _collidersCached = _colliderOwner->FindAllInChildren<Collider>();
        std::erase_if(*_collidersCached, [this](Ref<Collider> collider) {
            return !_fromChildren && collider->GetObject() != _colliderOwner.Get();
        });
    }
    return *_collidersCached;
}

}  // namespace GameCore
