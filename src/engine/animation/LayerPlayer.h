#pragma once

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/Puppet.h"

namespace Engine {

/// Where one animator stands in one layer of its controller.
class LayerPlayer {
public:
    /// What one frame of an animator hands to its layers, and what they hand back.
    struct Frame {
        const Puppet& puppet;
        const std::vector<float>& parameters;
        float seconds = 0;
        /// The operations whose events were passed, in order.
        std::vector<std::string_view> events;
        /// The parameters that the transitions taken have tested.
        std::vector<std::size_t> testedParameters;
    };

    explicit LayerPlayer(const AnimatorLayer& layer) : _layer(layer) { Reset(); }

    void Reset();
    void Advance(Frame& frame);
    void LayOver(Puppet::Pose& pose, const Frame& frame);

private:
    /// A state fading in over those before it; the last one is the current state.
    struct Playing {
        std::size_t state = 0;
        float fadeSeconds = 0;
        float age = 0;
        /// In lengths of the state.
        double time = 0;

        float Weight() const { return age >= fadeSeconds ? 1 : age / fadeSeconds; }
    };

    bool IsOpen(const AnimatorTransition& transition, const Frame& frame) const;
    void Take(const AnimatorTransition& transition, Frame& frame);
    void AdvanceTime(Playing& playing, const Frame& frame) const;
    void CollectEvents(double from, double to, Frame& frame) const;
    void Sample(const Playing& playing, const Frame& frame, Puppet::Pose& pose);

    const AnimatorLayer& _layer;
    std::vector<Playing> _playing;
    bool _hasAdvanced = false;
    // Kept only for their memory.
    Puppet::Pose _below;
    Puppet::Pose _fadingIn;
    Puppet::Pose _secondClip;
};

}  // namespace Engine
