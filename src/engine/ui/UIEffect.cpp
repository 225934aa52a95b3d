/*
 * Reads the fields of the effect components and drives the shine. The tweener adds up time while
 * it plays and writes the share of the sweep that is done into transitionRate of the UIEffect
 * beside it, which Check demands.
 */
#include "engine/ui/UIEffect.h"

namespace Engine {

REGISTER_TYPE(UIEffect);
REGISTER_TYPE(UIEffectReplica);
REGISTER_TYPE(UIEffectTweener);

void UIEffect::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("colorIntensity", colorIntensity).Within(0, 1);
    fields.Optional("transitionRate", transitionRate).Within(0, 1);
    fields.Optional("shineColor", shineColor);
    fields.Optional("shineWidth", shineWidth).Within(0.01, 1);
    fields.Optional("shadowColor", shadowColor);
    fields.Optional("shadowSize", shadowSize).Positive();
}

void UIEffectReplica::Describe(Fields& fields) {
    fields.Optional("target", target);
}

void UIEffectTweener::Describe(Fields& fields) {
    fields.Optional("duration", _duration).Positive();
    fields.Optional("interval", _interval).AtLeast(0);
    fields.Optional("loop", _loop);
    fields.Optional("playOnEnable", _playOnEnable);
}

void UIEffectTweener::Check(const Checker& check) {
    check.That(static_cast<bool>(_effect), "a UIEffectTweener needs a UIEffect on its object");
}

// Neither starts nor stops the playing. The rate is reset at once, without waiting for the next
// frame.
void UIEffectTweener::Restart() {
    _time = 0;
    _effect->transitionRate = 0;
}

void UIEffectTweener::Play() {
    _playing = true;
}

void UIEffectTweener::OnEnable() {
    if (!_playOnEnable) return;
    Restart();
    Play();
}

void UIEffectTweener::OnFrame() {
    if (!_playing) return;
    // Real time, since cards shine while the game is paused.
    _time += Time::UnscaledDelta();
    // With a duration of 0.6 and an interval of 1.5 the time wraps at 2.1; from 0.6 on the rate
    // rests at 1.
    if (_loop) _time = std::fmod(_time, _duration + _interval);
    _effect->transitionRate = Clamp01(_time / _duration);
    // Decided after the rate is written, so a single sweep ends at exactly 1.
    _playing = _loop || _time < _duration;
}

}  // namespace Engine
