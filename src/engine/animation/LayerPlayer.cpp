/*
 * Plays one layer as a list of states fading in over each other, the oldest first and the current
 * one last. Advance takes at most one transition, moves every state's time, collects the current
 * state's events and drops what is hidden; LayOver then mixes the remaining states into the pose
 * it is given. Time counts in lengths of the state, which keeps blended clips of different lengths
 * in step. The list always holds at least one state, as the uses of its front and back require.
 */
#include "engine/animation/LayerPlayer.h"

namespace Engine {
namespace {

using Frame = LayerPlayer::Frame;

constexpr std::size_t MostStatesFading = 4;
// Bounds the rounds that CollectEvents walks through in one frame, however short a looping clip
// is.
constexpr float MostLengthsInAFrame = 100;

/// The one or two clips that a state plays just now.
struct ClipMix {
    std::size_t first;
    std::size_t second;
    float share;

    std::size_t Stronger() const { return share > 0.5f ? second : first; }
};

// Empty for a state without clips. Without a blend parameter there is a single clip, so both
// indices are equal and the share is 0.
std::optional<ClipMix> ClipsOf(const AnimatorState& state, const Frame& frame) {
    if (state.clips.list.empty()) return {};
    const auto span = state.clips.Around(state.blend ? frame.parameters[state.blend->index] : 0);
    return ClipMix{span.first.index, span.second.index, span.share};
}

float ProgressIn(const AnimationClip& clip, double time) {
    // A loop at 2.25 stands at 0.25, and at -0.25 stands at 0.75; other clips hold their first or
    // last moment.
    return static_cast<float>(clip.loop ? time - std::floor(time) : std::clamp(time, 0.0, 1.0));
}

}  // namespace

void LayerPlayer::Reset() {
    _playing = {{_layer.start.index}};
    _hasAdvanced = false;
}

void LayerPlayer::Advance(Frame& frame) {
    const auto open = std::ranges::find_if(_layer.transitions, [&](const auto& way) { return IsOpen(way, frame); });
    if (open != _layer.transitions.end()) Take(*open, frame);
    _hasAdvanced = true;

    // Read after Take, so that a state just entered counts its events from 0.
    const double before = _playing.back().time;
    for (Playing& playing : _playing) AdvanceTime(playing, frame);
    CollectEvents(before, _playing.back().time, frame);

    // A state that has faded in hides all that came before it.
    std::size_t hidden = _playing.size() - 1;
    while (hidden > 0 && _playing[hidden].Weight() < 1 && _playing.size() - hidden < MostStatesFading) --hidden;
    // With six states all still fading, `hidden` stops at 2 and four stay. The new front is drawn
    // at full weight, whatever its own fade had reached.
    _playing.erase(_playing.begin(), _playing.begin() + static_cast<std::ptrdiff_t>(hidden));
}

bool LayerPlayer::IsOpen(const AnimatorTransition& transition, const Frame& frame) const {
    const Playing& current = _playing.back();
    // From any state, a condition that lasts must not start its target over in every frame.
    const bool leavesCurrent =
        transition.from.empty()
            ? transition.to.index != current.state || transition.needsTrigger
            : std::ranges::find(transition.from, current.state, &IndexedName::index) != transition.from.end();
    // The absolute value lets a state that plays backwards reach its exit time too.
    if (!leavesCurrent || (transition.exitTime && std::abs(current.time) < *transition.exitTime)) return false;
    return std::ranges::all_of(transition.when.all, [&](const AnimatorCondition& condition) {
        return condition.HoldsFor(frame.parameters[condition.parameter.index]);
    });
}

void LayerPlayer::Take(const AnimatorTransition& transition, Frame& frame) {
    for (const AnimatorCondition& condition : transition.when.all) {
        frame.testedParameters.push_back(condition.parameter.index);
    }
    // An interrupted clip calls nothing more, but one that ends a little early still owes its last events.
    const auto clips = ClipsOf(_layer.states[_playing.back().state], frame);
    if (transition.exitTime && clips && !frame.puppet.Clip(clips->Stronger())->loop) {
        // Must run before the push below, since CollectEvents looks at the last state. Leaving at
        // 0.9 still calls an event at 0.95. For a looping clip this open end would mean endless
        // rounds, hence the test of `loop`.
        CollectEvents(_playing.back().time, std::numeric_limits<double>::max(), frame);
    }
    // Before the first Advance nothing has been shown that could be faded from, so the new state
    // appears at once.
    _playing.push_back({transition.to.index, _hasAdvanced ? transition.fade : 0});
}

void LayerPlayer::AdvanceTime(Playing& playing, const Frame& frame) const {
    const AnimatorState& state = _layer.states[playing.state];
    const float speed = state.speed * (state.speedParameter ? frame.parameters[state.speedParameter->index] : 1);
    float length = 1;
    if (const auto clips = ClipsOf(state, frame)) {
        length = Lerp(frame.puppet.Clip(clips->first)->length, frame.puppet.Clip(clips->second)->length, clips->share);
    }
    // At speed 2, 0.1 seconds of a clip 0.5 seconds long add 0.4 lengths. The age below grows in
    // plain seconds, so a state's speed does not alter its fade.
    playing.time += Clamp(frame.seconds * speed / length, -MostLengthsInAFrame, MostLengthsInAFrame);
    playing.age += frame.seconds;
}

// Takes events from `from` up to but not including `to`, so one on the border of two frames is
// called once. In a loop 2 seconds long, an event at 0.2 seconds falls at 0.1, 1.1 and so on; a
// step from 0.9 to 1.2 passes the one at 1.1.
void LayerPlayer::CollectEvents(double from, double to, Frame& frame) const {
    const auto clips = ClipsOf(_layer.states[_playing.back().state], frame);
    if (!clips) return;
    const AnimationClip& clip = *frame.puppet.Clip(clips->Stronger());
    if (clip.events.list.empty()) return;
    if (to < from) std::swap(from, to);
    // From the round before, whose event at the very end may stand exactly at `from`.
    const double firstRound = clip.loop ? std::ceil(from) - 1 : 0;
    // A start at exactly 0 skips the round before, or an event at the clip's end would be called
    // on entering the state.
    for (double round = from == 0 ? 0 : firstRound; round <= (clip.loop ? to : 0); ++round) {
        for (const auto& [seconds, operation] : clip.events.list) {
            const double time = round + seconds / clip.length;
            if (time >= from && time < to) frame.events.push_back(operation);
        }
    }
}

void LayerPlayer::LayOver(Puppet::Pose& pose, const Frame& frame) {
    if (_playing.size() > 1) _below = pose;
    Sample(_playing.front(), frame, pose);
    for (std::size_t i = 1; i < _playing.size(); ++i) {
        // Each state starts from the pose below the layer, not from the mix so far, so a state
        // without clips fades back to the lower layers.
        _fadingIn = _below;
        Sample(_playing[i], frame, _fadingIn);
        frame.puppet.Mix(pose, _fadingIn, _playing[i].Weight());
    }
}

void LayerPlayer::Sample(const Playing& playing, const Frame& frame, Puppet::Pose& pose) {
    const auto clips = ClipsOf(_layer.states[playing.state], frame);
    if (!clips) return;
    const auto sample = [&](std::size_t clip, Puppet::Pose& into) {
        frame.puppet.Sample(clip, ProgressIn(*frame.puppet.Clip(clip), playing.time), _layer.additive, into);
    };
    if (clips->share == 0) return sample(clips->first, pose);
    // Copied before the first clip is sampled, so that both clips are laid over the same pose.
    _secondClip = pose;
    sample(clips->first, pose);
    sample(clips->second, _secondClip);
    frame.puppet.Mix(pose, _secondClip, clips->share);
}

}  // namespace Engine
