#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

class CanvasGroup;
class RectTransform;

/// The parts of one figure that its clips move, looked up by name once, and their rest pose.
class Puppet {
public:
    /// One value for each animated property of each part.
    using Pose = std::vector<Vec3>;

    /// "." is the root, "Arm/Hand" a path from it, and anything else the first object of that name below it.
    static Ref<SceneObject> FindPart(SceneObject& root, std::string_view name);

    /// The parts' poses at this moment become their rest pose. A clip may be empty.
    Puppet(SceneObject& root, const std::vector<Ref<AnimationClip>>& clips);

    Ref<AnimationClip> Clip(std::size_t index) const { return _clips[index].clip; }
    const Pose& Rest() const { return _rest; }

    /// Lays a moment of a clip, from 0 to 1, over the pose; what the clip has no keys for stays.
    void Sample(std::size_t clipIndex, float progress, bool additive, Pose& pose) const;
    /// Moves the pose toward the other by the share.
    void Mix(Pose& pose, const Pose& other, float share) const;
    void Show(const Pose& pose, bool moveRoot);

private:
    struct Channel {
        Ref<SceneObject> part;
        PartProperty property;
        bool isRoot = false;
        Vec3 restVector{};
        Quat restRotation = NoRotation;
        Vec3 shown{};
        Ref<RectTransform> rect;
        Ref<CanvasGroup> group;
    };

    struct BoundTrack {
        std::size_t track;
        std::size_t channel;
    };

    struct BoundClip {
        Ref<AnimationClip> clip;
        std::vector<BoundTrack> tracks;
    };

    std::size_t ChannelOf(SceneObject& part, PartProperty property, bool isRoot);
    /// Returns the value that stands for the rest pose.
    static Vec3 RememberRest(Channel& channel);
    static void Write(const Channel& channel);

    std::vector<Channel> _channels;
    std::vector<BoundClip> _clips;
    Pose _rest;
};

}  // namespace Engine
