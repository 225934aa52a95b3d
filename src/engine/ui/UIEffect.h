#pragma once

#include "engine/Engine.h"

namespace Engine {

/// While enabled, tints the graphic on its object, sweeps a shine across it, and puts a coloured glow behind it.
class UIEffect : public Component {
public:
    void Describe(Fields& fields) override;

    /// How far the graphic is tinted, from 0 to 1.
    float colorIntensity = 0;
    /// How far the shine has crossed it, from 0 to 1.
    float transitionRate = 0;
    Color shadowColor = Colors::Clear;

    Color color;
    Color shineColor{1, 1, 1, 0.7f};
    /// As a share of the way it travels.
    float shineWidth = 0.3f;
    /// How far the glow reaches beyond the graphic.
    float shadowSize = 18;
};

/// While enabled, gives the graphic on its object another object's effect.
class UIEffectReplica : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<UIEffect> target;
};

/// Runs the transition rate of the effect on its object from 0 to 1.
class UIEffectTweener : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// Goes back to the beginning.
    void Restart();
    void Play();

protected:
    void OnEnable() override;

private:
    void OnFrame() override;

    OnSelf<UIEffect> _effect{this};
    float _duration = 0.6f;
    /// The rest between two sweeps of a loop.
    float _interval = 1.5f;
    bool _loop = false;
    bool _playOnEnable = false;

    bool _playing = false;
    float _time = 0;
};

}  // namespace Engine
