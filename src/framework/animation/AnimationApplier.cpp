/*
 * Writes one configured parameter to an animator reached through an AnimatorLinker. Apply picks
 * the kind of parameter from the marks in the data, while the reversible variant can also write a
 * second value to undo it. Root motion is handled separately, with tweens that share this
 * component as their id, so that a new request can stop an earlier one.
 */
#include "framework/animation/AnimationApplier.h"

#include "engine/tween/Tween.h"

namespace Vormex {
namespace {

constexpr float RootMoveBackSeconds = 0.1f;
constexpr float RootTurnBackSeconds = 0.35f;

}  // namespace

REGISTER_TYPE(AnimationApplier);
REGISTER_TYPE(ReversibleAnimationApplier);

void AnimationApplier::Describe(Fields& fields) {
    fields.Required("animation", _animation).NotEmpty();
    fields.Optional("getLinkerFromParent", _getLinkerFromParent);
    fields.Optional("linker", _linker);
    fields.Optional("bool", _bool);
    fields.Optional("int", _int);
    fields.Optional("float", _float);
    fields.Optional("trigger", _trigger);
    // A parameter of the animator, which only compares it with the values in its transitions.
    fields.Optional("applyIntValue", _applyIntValue).AnyValue();
    fields.Optional("applyBoolValue", _applyBoolValue);
    fields.Optional("applyFloatValue", _applyFloatValue).AnyValue();
    fields.Operation("Apply", [this] { Apply(); });
}

void AnimationApplier::Check(const Checker& check) {
    // Some appliers only meet their animator during play.
    const Ref<Animator> animator = linker() ? linker()->animator() : nullptr;
    check.That(!animator || animator->HasParameter(_animation),
               fmt::format("the animator has no parameter \"{}\"", _animation));
}

Ref<AnimatorLinker> AnimationApplier::linker() const {
    // With the parent option on, a "linker" given in the data is ignored.
    return _getLinkerFromParent ? Ref<AnimatorLinker>(_parentLinker) : _linker;
}

void AnimationApplier::Apply(Ref<AnimatorLinker> target) {
    // The order decides when several kinds are marked. The trigger mark is on by default, so data
    // that only adds "int: true" still fires a trigger, while "float: true" wins over it. With no
    // mark at all, nothing is set.
    if (_float) {
        ApplyFloat(_applyFloatValue, target);
    } else if (_trigger) {
        ApplyAsTrigger(target);
    } else if (_int) {
        ApplyInt(_applyIntValue, target);
    } else if (_bool) {
        ApplyBool(_applyBoolValue, target);
    }
}

void AnimationApplier::RevertBool(Ref<AnimatorLinker> target) {
    // Writes the opposite of the configured value, so with "applyBoolValue" false this sets the
    // parameter to true.
    if (_bool) ApplyBool(!_applyBoolValue, target);
}

void AnimationApplier::SetRootMotion() {
    Tween::Kill(this);
}

void AnimationApplier::ResetRootMotion() {
    // Stops an earlier return that is still running, so that two sets of tweens do not pull at the
    // same object.
    Tween::Kill(this);
    const Ref<Animator> animator = linker()->animator();
    // Root motion goes off before the tweens start; otherwise the animation would keep moving the
    // object they are easing home. The linker and its animator must exist here.
    animator->applyRootMotion = false;
    Tween::LocalMove(animator->GetObject(), Vec3(0), RootMoveBackSeconds).Id(this);
    // The turn outlasts the move: the position is back after 0.1 seconds, the rotation after 0.35.
    Tween::LocalRotate(animator->GetObject(), Vec3(0), RootTurnBackSeconds).Id(this);
}

void ReversibleAnimationApplier::Describe(Fields& fields) {
    AnimationApplier::Describe(fields);
    // Like the values applied, only compared by the animator.
    fields.Optional("reversedIntValue", _reversedIntValue).AnyValue();
    fields.Optional("reversedFloatValue", _reversedFloatValue).AnyValue();
    fields.Operation("Revert", [this] { Revert(); });
}

void ReversibleAnimationApplier::Revert(Ref<AnimatorLinker> target) {
    // Each test asks that no other kind is marked, which is stricter than the order in Apply. With
    // "int: true" and the trigger mark left on, all three fail and nothing is reverted; with
    // "trigger: false" the reversed int is written. With no marks, the int branch is taken.
    if (showInt()) {
        ApplyInt(_reversedIntValue, target);
    } else if (showFloat()) {
        ApplyFloat(static_cast<float>(_reversedFloatValue), target);
    } else if (showBool()) {
        // A bool needs no reversed value of its own, as its opposite is known.
        ApplyBool(!_applyBoolValue, target);
    }
}

}  // namespace Vormex
