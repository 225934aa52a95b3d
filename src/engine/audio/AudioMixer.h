#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace Engine {

/// One channel of a mixer, whose volume is an exposed parameter of that mixer.
class AudioMixerGroup : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::string& Name() const { return _name; }
    /// What the volume multiplies a sample by.
    float Gain() const;

private:
    friend class AudioMixer;

    std::string _name;
    std::string _parameter;
    float _decibels = 0;
};

/// A set of groups with named volume parameters in decibels; -80 is silence.
class AudioMixer : public Asset {
public:
    static constexpr float Silence = -80;

    /// The mixer of every source that names no other.
    static Ref<AudioMixer> Main();

    void Describe(Fields& fields) override;

    /// False when there is no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    /// 0 when there is no such parameter.
    float GetFloat(std::string_view parameter) const;
    bool HasParameter(std::string_view parameter) const;
    /// The first group whose path matches, or empty. An empty path matches every group.
    Ref<AudioMixerGroup> FindGroup(std::string_view path) const;

private:
    Ref<AudioMixerGroup> GroupExposing(std::string_view parameter) const;

    std::vector<Ref<AudioMixerGroup>> _groups;
};

}  // namespace Engine
