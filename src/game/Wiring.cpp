/*
 * Tests how a component is wired to its neighbours and reports through the Checker what the data
 * must provide.
 */
#include "game/Wiring.h"

#include "engine/physics/Collider.h"
#include "framework/animation/AnimationApplier.h"

namespace GameCore {

void CheckHasTrigger(const Checker& check, const Component& component) {
    const Ref<Collider> collider = component.GetObject()->Find<Collider>();
    // A missing collider and one that is no trigger get the same message; the first test guards
    // the second.
    check.That(collider && collider->IsTrigger(), "needs a trigger collider on the same object");
}

void CheckOwnTrigger(const Checker& check, const Component& component, const Collider& collider) {
    check.That(collider.GetObject() == component.GetObject() && collider.IsTrigger(),
               "its collider must be a trigger on the same object");
}

void CheckOneCollider(const Checker& check, const Component& fighter) {
    // The cast also counts classes derived from Collider; totals of 0 and 2 are refused alike.
    const auto colliders = std::ranges::count_if(fighter.GetObject()->Components(), [](const auto& component) {
        return dynamic_cast<const Collider*>(component.get()) != nullptr;
    });
    check.That(colliders == 1, "needs exactly one collider on the same object: its body");
}

void CheckAnimation(const Checker& check, const AnimationApplier& applier) {
    // The linker is tested before its animator is asked for, so a missing one is reported, not
    // dereferenced.
    check.That(applier.linker() && applier.linker()->animator(),
               fmt::format("the applier of \"{}\" leads to no animator", applier.animationName()));
}

}  // namespace GameCore
