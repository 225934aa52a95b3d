/*
 * Lets an object play its UI effect on being enabled or on request, with the fields choosing which
 * values are swept, for how long and how often.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UIEffect.h"
#include "game/Game.h"

namespace GameCore {

/// Tweens the tint and the shine of the effect on its object.
class CustomUIEffectTweener : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void Play();
    Tween DoEffect(float start, float end, std::function<void(float)> setter);

protected:
    void OnEnable() override;
    void OnDisable() override { _changeTween.Kill(); }

private:
    Tween Sweep(float UIEffect::*value, float start, float end);
    void AppendWayBack(float UIEffect::*value, Vec2 range);

    bool _playOnEnable = false;
    float _delay = 0;
    float _duration = 1;
    bool _pingPong = false;
    bool _looped = false;
    // Read only when _looped is set; otherwise the sequence gets no loop count.
    int _loops = Endless;
    LoopType _loopType = LoopType::Restart;
    bool _colorFilter = false;
    // A sweep runs from x to y, and ping-pong adds the run from y back to x.
    Vec2 _colorIntensityRange{0, 1};
    bool _translationFilter = false;
    Vec2 _translationyRange{0, 1};
    OnSelf<UIEffect> _effect{this};
    // Holds the sequence of the latest Play, so that the next Play or a disable can end it.
    Tween _changeTween;
};

}  // namespace GameCore
