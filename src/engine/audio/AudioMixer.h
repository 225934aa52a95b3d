#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace Engine {

class AudioMixer;

/// One channel of a mixer, whose volume is an exposed parameter of that mixer.
class AudioMixerGroup : public Asset {
public:
    const std::string& Name() const;
};

/// A set of groups with named volume parameters in decibels; -80 is silence.
class AudioMixer : public Asset {
public:
    /// False when there is no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;
    /// The first group whose path matches, or empty.
    Ref<AudioMixerGroup> FindGroup(std::string_view path) const;
};

}  // namespace Engine
