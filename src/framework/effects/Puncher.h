#pragma once

#include "engine/tween/Tween.h"
#include "framework/animation/AnimationModule.h"

namespace Vormex {

/// Punches the scale of an object, once or over and over.
class Puncher : public AnimationModule {
public:
    void Describe(Fields& fields) override;

    void Animate() override { Punch(); }
    Tween Punch() { return Punch(_target); }
    /// While a punch is running, gives that one and starts no other.
    Tween Punch(Ref<SceneObject> model);
    void PunchLoop();
    void StopLoop();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Tween StartPunch(Ref<SceneObject> model) const;
    virtual void OnLoopStep() {}

    Vec3 _punch{0};
    int _vibrato = 2;
    float _elasticity = 1;
    float _zoomTime = 0.5f;

private:
    bool _loopOnStart = true;
    bool _killOnReUse = true;
    Ref<SceneObject> _target;
    Tween _punchTweener;
};

/// Punches the rotation of an object; a loop swings it to alternate sides.
class RotationPuncher : public Puncher {
protected:
    Tween StartPunch(Ref<SceneObject> model) const override;
    void OnLoopStep() override { _direction = -_direction; }

private:
    float _direction = 1;
};

}  // namespace Vormex
