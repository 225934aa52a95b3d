#pragma once

#include <string>

#include "framework/animation/AnimatorLinker.h"

namespace Vormex {

/// Sets one animator parameter that the data chooses, so that code only says "apply". It is a trigger unless the data
/// says `trigger: false` with `bool: true` or `int: true`, or `float: true`.
class AnimationApplier : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    const std::string& animationName() const { return _animation; }
    /// Whether the parameter is marked as a bool.
    bool boolValue() const { return _bool; }
    Ref<AnimatorLinker> linker() const;

    void Apply() { Apply(linker()); }
    void Apply(Ref<AnimatorLinker> target);
    void RevertBool() { RevertBool(linker()); }
    void RevertBool(Ref<AnimatorLinker> target);

    // These set the parameter whatever kind it is marked as.
    void ApplyFloat(float value) { ApplyFloat(value, linker()); }
    void ApplyFloat(float value, Ref<AnimatorLinker> target) { ApplyFloat(value, target->animator()); }
    void ApplyFloat(float value, Ref<Animator> target) { target->SetFloat(_animation, value); }
    void ApplyInt(int value) { ApplyInt(value, linker()); }
    void ApplyInt(int value, Ref<AnimatorLinker> target) { ApplyInt(value, target->animator()); }
    void ApplyInt(int value, Ref<Animator> target) { target->SetInt(_animation, value); }
    void ApplyBool(bool value) { ApplyBool(value, linker()); }
    void ApplyBool(bool value, Ref<AnimatorLinker> target) { ApplyBool(value, target->animator()); }
    void ApplyBool(bool value, Ref<Animator> target) { target->SetBool(_animation, value); }
    void ApplyAsTrigger() { ApplyAsTrigger(linker()); }
    void ApplyAsTrigger(Ref<AnimatorLinker> target) { ApplyAsTrigger(target->animator()); }
    void ApplyAsTrigger(Ref<Animator> target) { target->SetTrigger(_animation); }

    /// Stops the figure's way back to its origin, if it is on it.
    void SetRootMotion();
    /// Switches root motion off and eases the figure back to its origin.
    void ResetRootMotion();

protected:
    // Each holds while no other kind is marked.
    bool showBool() const { return !_float && !_int && !_trigger; }
    bool showInt() const { return !_bool && !_float && !_trigger; }
    bool showFloat() const { return !_bool && !_int && !_trigger; }
    bool showTrigger() const { return !_float && !_int && !_bool; }

    bool _applyBoolValue = false;

private:
    std::string _animation;
    bool _getLinkerFromParent = false;
    Ref<AnimatorLinker> _linker;
    InParents<AnimatorLinker> _parentLinker{this};
    bool _bool = false;
    bool _int = false;
    bool _float = false;
    bool _trigger = true;
    int _applyIntValue = 0;
    float _applyFloatValue = 0;
};

/// An applier that can take its parameter back.
class ReversibleAnimationApplier : public AnimationApplier {
public:
    void Describe(Fields& fields) override;

    void Revert() { Revert(linker()); }
    void Revert(Ref<AnimatorLinker> target);

private:
    int _reversedIntValue = 0;
    int _reversedFloatValue = 0;
};

}  // namespace Vormex
