#pragma once

#include "engine/Engine.h"

namespace Engine {

/// While enabled, tints the graphic on its object, sweeps a shine across it, and puts a coloured glow behind it.
class UIEffect : public Component {
public:
    /// How far the graphic is tinted, from 0 to 1.
    float colorIntensity = 0;
    /// How far the shine has crossed it, from 0 to 1.
    float transitionRate = 0;
    Color shadowColor = Colors::Clear;
};

/// While enabled, gives the graphic on its object another object's effect.
class UIEffectReplica : public Component {
public:
    Ref<UIEffect> target;
};

/// Runs the transition rate of the effect on its object from 0 to 1.
class UIEffectTweener : public Component {
public:
    void Restart();
    void Play();
};

}  // namespace Engine
