/*
 * Plays one punch at a time and keeps it in _punchTweener. A loop is a chain of single punches:
 * each one calls PunchLoop again when it completes, and a subclass changes the kind of punch
 * through StartPunch and the step between punches through OnLoopStep.
 */
#include "framework/effects/Puncher.h"

namespace Vormex {

REGISTER_TYPE(Puncher);
REGISTER_TYPE(RotationPuncher);

void Puncher::Describe(Fields& fields) {
    AnimationModule::Describe(fields);
    fields.Optional("loopOnStart", _loopOnStart);
    fields.Optional("killOnReUse", _killOnReUse);
    fields.Required("target", _target);
    fields.Required("punch", _punch);
    fields.Optional("vibrato", _vibrato).AtLeast(0);
    fields.Optional("elasticity", _elasticity).Within(0, 1);
    fields.Optional("zoomTime", _zoomTime).Positive();
}

void Puncher::OnEnable() {
    if (_loopOnStart) PunchLoop();
}

void Puncher::OnDisable() {
    _punchTweener.Kill();
}

Tween Puncher::Punch(Ref<SceneObject> model) {
    if (_punchTweener.IsRunning()) return _punchTweener;
    _target->SetLocalScale(1);
    return _punchTweener = StartPunch(model).Link(this);
}

void Puncher::PunchLoop() {
    if (_killOnReUse) _punchTweener.Kill();
    if (_punchTweener.IsRunning()) return;
    // Reached only when a new punch is about to start, so a call that returns early doesn't upset
    // the alternation. RotationPuncher's direction begins at 1, so its loop punches with -1, 1,
    // -1.
    OnLoopStep();
    Punch().OnComplete([this] { PunchLoop(); });
}

void Puncher::StopLoop() {
    _punchTweener.Kill();
    Tween::Scale(_target, 1, _zoomTime);
}

Tween Puncher::StartPunch(Ref<SceneObject> model) const {
    return Tween::PunchScale(model, _punch, _zoomTime, _vibrato, _elasticity);
}

Tween RotationPuncher::StartPunch(Ref<SceneObject> model) const {
    return Tween::PunchRotation(model, _punch * _direction, _zoomTime, _vibrato, _elasticity);
}

}  // namespace Vormex
