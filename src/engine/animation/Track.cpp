/*
 * Turns the keys of one property into cubic pieces once, at construction, so that sampling only
 * has to find a piece and evaluate it. For a loop the keys are first repeated on both sides, which
 * lets the tangents and the pieces run across the seam.
 */
#include "engine/animation/Track.h"

namespace Engine {
namespace {

using Key = Keys<Vec3>::Key;

// Keeps the division in Slope finite when two keys share the same time.
constexpr float ShortestPiece = 1e-4f;

float SecondsBetween(const Key& from, const Key& to) {
    return std::max(to.at - from.at, ShortestPiece);
}

Vec3 Slope(const Key& from, const Key& to) {
    return (to.value - from.value) / SecondsBetween(from, to);
}

/// The harmonic mean of the slopes on both sides, which cannot overshoot.
Vec3 Tangent(const std::vector<Key>& keys, std::size_t index) {
    Vec3 tangent(0);
    if (index == 0 || index + 1 == keys.size()) return tangent;
    const Vec3 in = Slope(keys[index - 1], keys[index]);
    const Vec3 out = Slope(keys[index], keys[index + 1]);
    for (int axis = 0; axis < 3; ++axis) {
        // Slopes of 1 and 3 give 1.5. Where the signs differ or a slope is zero the tangent stays
        // flat, which also keeps the sum below the line from being zero.
        if (in[axis] * out[axis] > 0) tangent[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return tangent;
}

/// With the rounds before and after, which give the keys near the seam their neighbours.
std::vector<Key> Repeated(const std::vector<Key>& keys, float length) {
    // Keys at 0, 0.4 and 1 with a length of 1 gain -1 and -0.6 before, 1.4 and 2 after. The strict
    // comparisons drop copies that would land on the first or last key.
    std::vector<Key> repeated;
    for (const Key& key : keys) {
        if (key.at - length < keys.front().at) repeated.push_back({key.at - length, key.value});
    }
    repeated.insert(repeated.end(), keys.begin(), keys.end());
    for (const Key& key : keys) {
        if (key.at + length > keys.back().at) repeated.push_back({key.at + length, key.value});
    }
    return repeated;
}

}  // namespace

Track::Track(std::string partName, PartProperty partProperty, Keys<Vec3> given, Interpolation interpolation,
             std::optional<float> loopLength)
    : part(std::move(partName)), property(partProperty) {
    const std::vector<Key> keys = loopLength ? Repeated(given.list, *loopLength) : std::move(given.list);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool isLast = i + 1 == keys.size();
        // A piece that is over by time 0 is dropped, but one that starts earlier and reaches past
        // 0 stays, as it covers the time before the first given key.
        if (!isLast && keys[i + 1].at <= 0) continue;
        Piece& piece = _pieces.emplace_back(Piece{keys[i].at, keys[i].value});
        if (isLast || interpolation == Interpolation::Stepped) continue;
        const Vec3 slope = Slope(keys[i], keys[i + 1]);
        const float seconds = SecondsBetween(keys[i], keys[i + 1]);
        const Vec3 leaving = interpolation == Interpolation::Smooth ? Tangent(keys, i) : slope;
        const Vec3 arriving = interpolation == Interpolation::Smooth ? Tangent(keys, i + 1) : slope;
        piece.linear = leaving;
        // Together with the start value these meet both keys and both tangents. From 0 to 2 in one
        // second with flat ends, square is 6 and cube is -4, which gives 1 halfway. For Linear
        // both come out as zero.
        piece.square = (3.0f * slope - 2.0f * leaving - arriving) / seconds;
        piece.cube = (leaving + arriving - 2.0f * slope) / (seconds * seconds);
    }
}

// Before the first piece its start value holds, and after the last key that key's value holds. Of
// keys at the same time the later one wins. The track needs at least one key.
Vec3 Track::Sample(float time) const {
    std::size_t index = 0;
    while (index + 1 < _pieces.size() && _pieces[index + 1].start <= time) ++index;
    const Piece& piece = _pieces[index];
    const float t = std::max(time - piece.start, 0.0f);
    return piece.value + (piece.linear + (piece.square + piece.cube * t) * t) * t;
}

}  // namespace Engine
