#pragma once

#include "engine/animation/Animator.h"
#include "framework/Framework.h"

namespace Vormex {

/// The handle of one animator: the one given, or the first active one below it.
class AnimatorLinker : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    Ref<Animator> animator() const;

private:
    bool _assignManualy = false;
    Ref<Animator> _animator;
    mutable Ref<Animator> _animatorCash;
};

/// A component that knows which linker to use.
class AnimatorLinkerProvider : public Component {
public:
    virtual Ref<AnimatorLinker> linker() const = 0;
};

}  // namespace Vormex
