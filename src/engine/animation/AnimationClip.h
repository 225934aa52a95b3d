#pragma once

#include "engine/animation/Track.h"

namespace Engine {

/// A short motion of named parts, as offsets from their rest pose, with events along the way.
class AnimationClip : public Asset {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    const std::vector<Track>& Tracks() const { return _tracks; }

    float length = 1;
    bool loop = false;
    /// The operations to call, by second.
    Keys<std::string> events;

protected:
    void OnLoaded() override;

private:
    struct PartKeys {
        void Describe(Fields& fields);

        Keys<Vec3> position;
        Keys<Vec3> rotation;
        Keys<Vec3> scale;
        Keys<float> alpha;
        Keys<bool> active;
        Interpolation curve = Interpolation::Smooth;
        bool optional = false;
    };

    template <class T>
    void AddTrack(const std::string& name, const PartKeys& part, PartProperty property, const Keys<T>& keys);

    std::map<std::string, PartKeys> _parts;
    std::vector<Track> _tracks;
    bool _hasKeyOutside = false;
};

}  // namespace Engine
