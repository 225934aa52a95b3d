/*
 * Plays a UI effect as one tween sequence: the effect goes off, comes back on after a short gap,
 * waits for the delay, and then has its colour intensity, its transition rate or both swept over
 * their ranges. The steps are added in order to the shared _changeTween, so their order decides
 * the timing, and a new Play kills the previous sequence before building its own.
 */
#include "game/menu/CustomUIEffectTweener.h"

#include "game/Wiring.h"

namespace GameCore {

REGISTER_TYPE(CustomUIEffectTweener);

void CustomUIEffectTweener::Describe(Fields& fields) {
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("delay", _delay).AtLeast(0);
    fields.Optional("duration", _duration).AtLeast(0);
    fields.Optional("pingPong", _pingPong);
    fields.Optional("looped", _looped);
    fields.Optional("loops", _loops).AtLeast(Endless);
    fields.Optional("loopType", _loopType);
    fields.Optional("colorFilter", _colorFilter);
    fields.Optional("colorIntensityRange", _colorIntensityRange);
    fields.Optional("translationFilter", _translationFilter);
    fields.Optional("translationyRange", _translationyRange);
    fields.Operation("Play", [this] { Play(); });
}

void CustomUIEffectTweener::Check(const Checker& check) {
    CheckFound(check, _effect);
}

void CustomUIEffectTweener::OnEnable() {
    if (_playOnEnable) Play();
}

void CustomUIEffectTweener::Play() {
    constexpr float RestartSeconds = 0.01f;
    _effect->SetEnabled(false);
    _changeTween.Kill();
    _changeTween = Tween::Sequence(this)
                       .AppendCallback([this] { _effect->SetEnabled(false); })
                       .AppendInterval(RestartSeconds)
                       .AppendCallback([this] { _effect->SetEnabled(true); })
                       .AppendInterval(_delay);
    if (_colorFilter) {
        _changeTween.Append(Sweep(&UIEffect::colorIntensity, _colorIntensityRange.x, _colorIntensityRange.y));
        AppendWayBack(&UIEffect::colorIntensity, _colorIntensityRange);
    }
    // With both filters on and no ping-pong, the join below runs the shine beside the tint, so the
    // default duration of 1 gives one second for the two together.
    if (_translationFilter) {
        // Without a tint the shine starts with the delay, which makes the delay the period of a loop.
        _changeTween.Join(Sweep(&UIEffect::transitionRate, _translationyRange.x, _translationyRange.y));
        AppendWayBack(&UIEffect::transitionRate, _translationyRange);
    }
    if (_looped) _changeTween.Loops(_loops, _loopType);
}

Tween CustomUIEffectTweener::DoEffect(float start, float end, std::function<void(float)> setter) {
    return Tween::Value(this, start, end, _duration, std::move(setter));
}

// The pointer to member says which value of the effect to write, so one sweep serves both the tint
// and the shine. A start above the end is fine: the way back over the default range runs from 1 to
// 0.
Tween CustomUIEffectTweener::Sweep(float UIEffect::*value, float start, float end) {
    return DoEffect(start, end, [this, value](float now) { (*_effect).*value = now; });
}

void CustomUIEffectTweener::AppendWayBack(float UIEffect::*value, Vec2 range) {
    if (_pingPong) _changeTween.Append(Sweep(value, range.y, range.x));
}

}  // namespace GameCore
