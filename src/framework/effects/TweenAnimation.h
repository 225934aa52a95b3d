#pragma once

#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace Vormex {

/// An animation of a T that plays when its component is switched on and is put back when it is switched off.
template <class T>
class TweenAnimation : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("playOnEnable", PlayOnEnable); }

    /// Animates its own T.
    virtual Tween Animate() = 0;
    /// Gives any T the animation's starting state.
    virtual void Prepare(Ref<T> source) = 0;
    virtual Tween Animate(Ref<T> source) = 0;

    void Restore() {
        _animationTweener.Kill();
        OnRestore();
    }

    bool PlayOnEnable = true;

protected:
    virtual void OnRestore() = 0;

    void OnEnable() override {
        if (!PlayOnEnable) return;
        Restore();
        _animationTweener = Animate();
    }

    void OnDisable() override {
        if (PlayOnEnable) Restore();
    }

private:
    Tween _animationTweener;
};

/// An animation of the component's own object.
class TransformAnimation : public TweenAnimation<SceneObject> {
public:
    using TweenAnimation::Animate;
    Tween Animate() override { return Animate(GetObject()); }

protected:
    void OnRestore() override { Prepare(GetObject()); }
};

}  // namespace Vormex
