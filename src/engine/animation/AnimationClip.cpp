/*
 * Reads a clip's keys part by part and turns them into one flat list of tracks, which is what
 * players of the clip use. OnLoaded builds the tracks and notes any key outside the clip's length;
 * Check reads that note, so it relies on OnLoaded having run.
 */
#include "engine/animation/AnimationClip.h"

namespace Engine {
namespace {

// Tests only the first and last key, so the answer holds for the whole list only if the keys are
// in order of time. An empty list passes.
template <class T>
bool LieWithin(const Keys<T>& keys, float length) {
    return keys.list.empty() || (keys.list.front().at >= 0 && keys.list.back().at <= length);
}

}  // namespace

REGISTER_TYPE(AnimationClip);

void AnimationClip::PartKeys::Describe(Fields& fields) {
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    fields.Optional("alpha", alpha);
    fields.Optional("active", active);
    fields.Optional("curve", curve);
    fields.Optional("optional", optional);
}

void AnimationClip::Describe(Fields& fields) {
    constexpr double ShortestClip = 0.01;
    fields.Optional("length", length).AtLeast(ShortestClip);
    fields.Optional("loop", loop);
    fields.Optional("parts", _parts);
    fields.Optional("events", events);
}

void AnimationClip::Check(const Checker& check) {
    check.That(!_hasKeyOutside && LieWithin(events, length),
               "keys and events must lie between 0 and the clip's length");
}

void AnimationClip::OnLoaded() {
    for (const auto& [name, part] : _parts) {
        AddTrack(name, part, PartProperty::Position, part.position);
        AddTrack(name, part, PartProperty::Rotation, part.rotation);
        AddTrack(name, part, PartProperty::Scale, part.scale);
        AddTrack(name, part, PartProperty::Alpha, part.alpha);
        AddTrack(name, part, PartProperty::Active, part.active);
    }
}

template <class T>
void AnimationClip::AddTrack(const std::string& name, const PartKeys& part, PartProperty property,
                             const Keys<T>& keys) {
    // A property without keys gets no track at all.
    if (keys.list.empty()) return;
    // Gathers over all tracks: with a length of 1, a single key at 1.2 marks the clip, whatever
    // comes after.
    _hasKeyOutside |= !LieWithin(keys, length);
    Keys<Vec3> vectors;
    for (const auto& key : keys.list) vectors.list.push_back({key.at, Vec3(key.value)});
    // Being active is on or off, so the part's own curve is ignored here.
    const Interpolation curve = property == PartProperty::Active ? Interpolation::Stepped : part.curve;
    _tracks.emplace_back(name, property, std::move(vectors), curve, loop ? std::optional(length) : std::nullopt);
    _tracks.back().optional = part.optional;
}

}  // namespace Engine
