/*
 * Binds the tracks of a figure's clips to its parts and writes the blended result back to them.
 * Construction gives each animated property of a part one channel, and a channel's index is also
 * its index in the rest pose and in the poses the methods take. A caller starts from a copy of the
 * rest pose, lays clips over it with Sample, blends with Mix and hands the result to Show, the one
 * step that touches the parts.
 */
#include "engine/animation/Puppet.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Scale and alpha are factors, so they multiply: 1.2 over 1.5 gives 1.8. Position and rotation are
// distances from rest and add up, while Active has no sum and the upper value replaces the lower.
Vec3 Added(PartProperty property, const Vec3& below, const Vec3& value) {
    if (property == PartProperty::Active) return value;
    return property == PartProperty::Scale || property == PartProperty::Alpha ? below * value : below + value;
}

/// So that a part which has spun round does not unwind when it fades into another clip.
Vec3 ShortWayRound(Vec3 degrees) {
    for (int axis = 0; axis < 3; ++axis) {
        // Brings the way into -180 to 180, so 270 becomes -90.
        if (std::abs(degrees[axis]) > 180) degrees[axis] = std::remainder(degrees[axis], 360.0f);
    }
    return degrees;
}

}  // namespace

Ref<SceneObject> Puppet::FindPart(SceneObject& root, std::string_view name) {
    if (name == ".") return &root;
    return name.find('/') == std::string_view::npos ? root.FindDescendant(name) : root.FindChild(name);
}

Puppet::Puppet(SceneObject& root, const std::vector<Ref<AnimationClip>>& clips) {
    for (const Ref<AnimationClip>& clip : clips) {
        BoundClip& bound = _clips.emplace_back(BoundClip{clip});
        // An empty clip binds no tracks but keeps its entry, so that clip indices match the given
        // list. Sample reads the clip itself and must not be called for such an entry.
        for (std::size_t i = 0; clip && i < clip->Tracks().size(); ++i) {
            const Track& track = clip->Tracks()[i];
            const Ref<SceneObject> part = FindPart(root, track.part);
            if (part) bound.tracks.push_back({i, ChannelOf(*part, track.property, part.Get() == &root)});
        }
    }
}

std::size_t Puppet::ChannelOf(SceneObject& part, PartProperty property, bool isRoot) {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].property == property && _channels[i].part.Get() == &part) return i;
    }
    // Both lists grow together here; a channel added to one alone would shift the values of every
    // later pose.
    Channel& channel = _channels.emplace_back(Channel{&part, property, isRoot});
    // What is shown starts as the rest value, so Show leaves a part alone until its pose departs
    // from rest.
    channel.shown = _rest.emplace_back(RememberRest(channel));
    return _channels.size() - 1;
}

Vec3 Puppet::RememberRest(Channel& channel) {
    const SceneObject& part = *channel.part;
    switch (channel.property) {
        case PartProperty::Position:
            // A rect's local position changes with the screen; its anchored position does not.
            channel.rect = part.Find<RectTransform>();
            channel.restVector = channel.rect ? Vec3(channel.rect->AnchoredPosition(), 0) : part.LocalPosition();
            return Vec3(0);
        case PartProperty::Rotation: channel.restRotation = part.LocalRotation(); return Vec3(0);
        case PartProperty::Scale: channel.restVector = part.LocalScale(); return Vec3(1);
        case PartProperty::Alpha:
            channel.group = part.Find<CanvasGroup>();
            // Write sets alpha outright, with no rest value to multiply, so the rest pose must
            // hold the group's real alpha.
            return Vec3(channel.group ? channel.group->alpha : 1);
        case PartProperty::Active: return Vec3(part.IsActiveSelf());
    }
    return {};
}

void Puppet::Sample(std::size_t clipIndex, float progress, bool additive, Pose& pose) const {
    const BoundClip& bound = _clips[clipIndex];
    const std::vector<Track>& tracks = bound.clip->Tracks();
    const float time = progress * bound.clip->length;
    for (const auto [track, channel] : bound.tracks) {
        const Vec3 value = tracks[track].Sample(time);
        // The pose needs a value for each channel, as a copy of Rest has.
        pose[channel] = additive ? Added(tracks[track].property, pose[channel], value) : value;
    }
}

void Puppet::Mix(Pose& pose, const Pose& other, float share) const {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Vec3 way = other[i] - pose[i];
        // From 350 to 10 degrees the way is -340, which becomes 20, so a share of one half gives
        // 360 and not 180.
        pose[i] += (_channels[i].property == PartProperty::Rotation ? ShortWayRound(way) : way) * share;
    }
}

void Puppet::Show(const Pose& pose, bool moveRoot) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        Channel& channel = _channels[i];
        if (pose[i] == channel.shown || !channel.part) continue;
        const bool moves = channel.property == PartProperty::Position || channel.property == PartProperty::Rotation;
        // Skipped before the value counts as shown, so a later call that may move the root still
        // writes it.
        if (channel.isRoot && moves && !moveRoot) continue;
        channel.shown = pose[i];
        Write(channel);
    }
}

void Puppet::Write(const Channel& channel) {
    SceneObject& part = *channel.part;
    const Vec3& value = channel.shown;
    switch (channel.property) {
        case PartProperty::Position:
            if (channel.rect) return channel.rect->SetAnchoredPosition(channel.restVector + value);
            return part.SetLocalPosition(channel.restVector + value);
        // Quaternion products depend on their order: swapping these would turn the part about
        // other axes.
        case PartProperty::Rotation: return part.SetLocalRotation(Euler(value) * channel.restRotation);
        case PartProperty::Scale: return part.SetLocalScale(channel.restVector * value);
        case PartProperty::Alpha:
            if (channel.group) channel.group->alpha = value.x;
            return;
        case PartProperty::Active: return part.SetActive(value.x >= 0.5f);
    }
}

}  // namespace Engine
