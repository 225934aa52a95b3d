#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorLayer.h"

namespace Engine {

/// Parameters, and the layers of states that they drive. Its states name their clips, so that figures may bring their
/// own.
class AnimatorController : public Asset {
public:
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    void Describe(Fields& fields) override;

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    std::optional<std::size_t> FindParameter(std::string_view name) const;
    /// The names that the states use, by their index.
    const std::vector<std::string>& ClipNames() const { return _clipNames; }

    std::map<std::string, Ref<AnimationClip>> clips;
    std::vector<AnimatorLayer> layers;

protected:
    void OnLoaded() override;

private:
    void Resolve(AnimatorLayer& layer);
    void Resolve(AnimatorState& state);
    void Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const;
    void ResolveParameter(IndexedName& name) const;

    std::map<std::string, float> _floats;
    std::map<std::string, int> _ints;
    std::map<std::string, bool> _bools;
    std::vector<std::string> _triggers;
    std::vector<Parameter> _parameters;
    std::vector<std::string> _clipNames;
};

}  // namespace Engine
