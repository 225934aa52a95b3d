/*
 * Holds volumes in decibels under parameter names and turns them into gains. SetFloat changes a
 * group's level, and AudioDevice asks for its Gain whenever it adjusts a voice, so sounds already
 * playing follow the change. Names must match exactly, and where two groups share one, the first
 * is used.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/Assets.h"

namespace Engine {

REGISTER_TYPE(AudioMixerGroup);
REGISTER_TYPE(AudioMixer);

void AudioMixerGroup::Describe(Fields& fields) {
    fields.Required("name", _name).NotEmpty();
    fields.Required("parameter", _parameter).NotEmpty();
}

float AudioMixerGroup::Gain() const {
    constexpr float DecibelsPerTenfold = 20;
    // -20 decibels give 0.1 and 0 gives 1. At -80 the formula would still leave 0.0001, so that
    // level and those below it are cut to exactly 0.
    return _decibels > AudioMixer::Silence ? std::pow(10.0f, _decibels / DecibelsPerTenfold) : 0;
}

Ref<AudioMixer> AudioMixer::Main() {
    return Run::Get<Assets>().Load<AudioMixer>("configs/audio/mixer");
}

void AudioMixer::Describe(Fields& fields) {
    // FindGroup answers an empty path with the first group, so there has to be one.
    fields.Required("groups", _groups).NotEmpty();
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Ref<AudioMixerGroup> group = GroupExposing(parameter);
    if (group) group->_decibels = decibels;
    return static_cast<bool>(group);
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    const Ref<AudioMixerGroup> group = GroupExposing(parameter);
    // A real level can be 0 too; HasParameter tells the two cases apart.
    return group ? group->_decibels : 0;
}

bool AudioMixer::HasParameter(std::string_view parameter) const {
    return static_cast<bool>(GroupExposing(parameter));
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) const {
    const auto found = std::ranges::find_if(_groups, [&](auto& group) { return path.empty() || group->_name == path; });
    return found == _groups.end() ? nullptr : *found;
}

Ref<AudioMixerGroup> AudioMixer::GroupExposing(std::string_view parameter) const {
    const auto found = std::ranges::find_if(_groups, [&](auto& group) { return group->_parameter == parameter; });
    return found == _groups.end() ? nullptr : *found;
}

}  // namespace Engine
