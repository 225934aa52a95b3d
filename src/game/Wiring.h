#pragma once

#include "game/Game.h"

// Data checks for components that count on their neighbours.

namespace Vormex {
class AnimationApplier;
}  // namespace Vormex

namespace GameCore {

/// Refuses data in which the lookup finds nothing.
template <class T, LookIn Where>
void CheckFound(const Checker& check, const Lookup<T, Where>& lookup) {
    constexpr std::string_view Place = Where == LookIn::Self      ? "on the same object"
                                       : Where == LookIn::Parents ? "on this object or above it"
                                                                  : "on this object or below it";
    if (!lookup) check.That(false, fmt::format("needs a {} {}", TypeName<T>, Place));
}

/// Refuses a component that waits for trigger events, but has no trigger on its object to send them.
void CheckHasTrigger(const Checker& check, const Component& component);
/// The same for a component that names its trigger in a field.
void CheckOwnTrigger(const Checker& check, const Component& component, const Collider& collider);
/// Refuses a fighter whose root has no body, or has further colliders, which would all count as its body.
void CheckOneCollider(const Checker& check, const Component& fighter);
/// Refuses an applier that leads to no animator; its own check lets that pass, for those who are given one in play.
void CheckAnimation(const Checker& check, const AnimationApplier& applier);

}  // namespace GameCore
