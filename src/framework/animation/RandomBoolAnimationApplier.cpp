/*
 * Turns on one bool parameter picked from a list, and turns the same one off on Revert. The
 * current pick doubles as the "on" state, and a shrinking pool keeps picks from repeating within a
 * round.
 */
#include "framework/animation/RandomBoolAnimationApplier.h"

#include "framework/helpers/ArrayExtensions.h"

namespace Vormex {

REGISTER_TYPE(RandomBoolAnimationApplier);

void RandomBoolAnimationApplier::Describe(Fields& fields) {
    fields.Required("animations", _animations).NotEmpty();
}

void RandomBoolAnimationApplier::Apply(Ref<AnimatorLinker> linker) {
    if (_animationApplier) return;
    _animationApplier = Pick();
    SwitchPick(true, linker);
}

void RandomBoolAnimationApplier::Revert(Ref<AnimatorLinker> linker) {
    // The pick must be switched off before it is forgotten, since SwitchPick does nothing without
    // one. Pass the linker that Apply was given, or the bool is cleared on another animator.
    SwitchPick(false, linker);
    _animationApplier = {};
}

Ref<AnimationApplier> RandomBoolAnimationApplier::Pick() {
    // A new round starts once the pool is used up. With A, B and C, three picks give each once,
    // but the last of one round can also be the first of the next.
    if (_animationsPool.empty()) _animationsPool = _animations;
    const Ref<AnimationApplier> pick = ArrayExtensions::Random(_animationsPool);
    ArrayExtensions::Remove(_animationsPool, pick);
    return pick;
}

void RandomBoolAnimationApplier::SwitchPick(bool on, Ref<AnimatorLinker> linker) const {
    if (_animationApplier) _animationApplier->ApplyBool(on, linker ? linker : _animationApplier->linker());
}

}  // namespace Vormex
