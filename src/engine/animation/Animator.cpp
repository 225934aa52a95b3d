/*
 * Plays the clips of an animator controller on a figure, driven by named parameters that the game
 * sets. Each Update starts from the rest pose, lets every layer advance and lay its motion over
 * it, clears the triggers that were tested, shows the result and only then calls the clips'
 * events. Enabling joins the update phase and disabling leaves it, returning parameters, layers
 * and figure to their initial state, so that a pooled figure starts afresh.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/scene/PhaseList.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

REGISTER_TYPE(Animator);

/// Made at the first activation, so that pooled figures that are never used cost nothing.
struct Animator::Playback {
    using Updates = PhaseList<Animator, Phase::Animators, &Animator::Update>;

    Puppet puppet;
    std::vector<LayerPlayer> layers;
    Puppet::Pose pose;
};

Animator::Animator() = default;
// Defined here because destroying the playback needs its complete type.
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields.Required("controller", _controller);
    fields.Optional("clips", _clips);
    fields.Optional("receivers", _receivers);
    fields.Optional("bones", _bones);
    fields.Optional("applyRootMotion", applyRootMotion);
    fields.Optional("unscaledTime", unscaledTime);
    fields.Optional("speed", speed).AtLeast(0);
}

void Animator::Check(const Checker& check) {
    const std::vector<std::string>& names = _controller->ClipNames();
    for (const std::string& name : names) CheckClip(name, check);
    for (const auto& [name, clip] : _clips) {
        // Catches a clip given under a name that the controller never uses, such as a misspelled
        // one.
        check.That(std::ranges::count(names, name) > 0, fmt::format("no state plays a clip \"{}\"", name));
    }
    for (const auto& [name, bone] : _bones) {
        check.That(std::ranges::count(EnumNames<HumanoidBone>, name) > 0, fmt::format("\"{}\" is not a bone", name));
    }
}

void Animator::CheckClip(const std::string& name, const Checker& check) const {
    const Ref<AnimationClip> clip = ClipNamed(name);
    check.That(static_cast<bool>(clip), fmt::format("neither the animator nor its controller has a clip \"{}\"", name));
    for (const Track& track : clip->Tracks()) {
        const Ref<SceneObject> part = Puppet::FindPart(*GetObject(), track.part);
        check.That(part || track.optional,
                   fmt::format("clip \"{}\" moves \"{}\", which {} lacks", name, track.part, GetObject()->Path()));
        // A missing part passes here, since the check above has already dealt with it.
        check.That(!part || track.property != PartProperty::Alpha || part->Find<CanvasGroup>(),
                   fmt::format("clip \"{}\" fades \"{}\", which has no CanvasGroup", name, track.part));
    }
    // A list of receivers that is present but empty means that nobody listens, so the events need
    // no match. Without a list, the animator's own object receives them.
    if (_receivers && _receivers->empty()) return;
    for (const auto& event : clip->events.list) {
        const auto hasIt = [&](const Ref<Component>& component) { return component->HasOperation(event.value); };
        check.That(std::ranges::any_of(ReceivingComponents(), hasIt),
                   fmt::format("clip \"{}\" calls \"{}\", which none of the receivers has", name, event.value));
    }
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (const auto index = _controller->FindParameter(parameter)) {
        // Infinity and NaN are stored as 0, so they never reach the layers.
        _parameters.at(*index) = std::isfinite(value) ? value : 0;
    } else {
        Log::Error(fmt::format("The animator on {} has no parameter \"{}\".", GetObject()->Path(), parameter));
    }
}

void Animator::SetInt(std::string_view parameter, int value) {
    SetFloat(parameter, static_cast<float>(value));
}

void Animator::SetBool(std::string_view parameter, bool value) {
    SetFloat(parameter, value ? 1 : 0);
}

// Stays set until an Update in which some layer tests it, not merely until the next frame.
void Animator::SetTrigger(std::string_view parameter) {
    SetBool(parameter, true);
}

float Animator::Parameter(std::string_view parameter) const {
    const auto index = _controller->FindParameter(parameter);
    // An unknown name reads as 0 without a logged error, unlike in SetFloat.
    return index ? _parameters.at(*index) : 0;
}

bool Animator::HasParameter(std::string_view parameter) const {
    return _controller->FindParameter(parameter).has_value();
}

Ref<SceneObject> Animator::Bone(HumanoidBone bone) const {
    const auto named = _bones.find(std::string(EnumName(bone)));
    // A bone named in the data wins over a descendant that happens to bear the bone's name.
    return named != _bones.end() ? named->second : GetObject()->FindDescendant(EnumName(bone));
}

void Animator::OnBuilt() {
    ResetParameters();
}

void Animator::OnEnable() {
    // Built once and kept when the animator is disabled, so later activations only join the
    // updates again.
    if (!_playback) {
        std::vector<Ref<AnimationClip>> clips;
        for (const std::string& name : _controller->ClipNames()) clips.push_back(ClipNamed(name));
        _playback = std::make_unique<Playback>(Playback{Puppet(*GetObject(), clips)});
        for (const AnimatorLayer& layer : _controller->layers) _playback->layers.emplace_back(layer);
    }
    Playback::Updates::Join(this);
}

void Animator::OnDisable() {
    Playback::Updates::Leave(this);
    // Tells a CallEvents that may be running further up the stack to stop.
    ++_resets;
    ResetParameters();
    for (LayerPlayer& layer : _playback->layers) layer.Reset();
    _playback->puppet.Show(_playback->puppet.Rest(), applyRootMotion);
}

void Animator::Update() {
    auto& [puppet, layers, pose] = *_playback;
    LayerPlayer::Frame frame{puppet, _parameters, speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta())};
    // Starting over each frame keeps the clips' offsets from adding up from one frame to the next.
    pose = puppet.Rest();
    for (LayerPlayer& layer : layers) {
        layer.Advance(frame);
        layer.LayOver(pose, frame);
    }
    // Only now, so that one trigger can start something in every layer.
    for (const std::size_t index : frame.testedParameters) {
        if (_controller->Parameters()[index].isTrigger) _parameters[index] = 0;
    }
    // Comes before the events because one of them may disable this animator, and showing the pose
    // afterwards would undo the rest pose that OnDisable restored.
    puppet.Show(pose, applyRootMotion);
    CallEvents(frame.events);
}

void Animator::ResetParameters() {
    _parameters.clear();
    // Keeps the controller's order, since FindParameter's index is used directly on this list.
    for (const auto& parameter : _controller->Parameters()) _parameters.push_back(parameter.initial);
}

void Animator::CallEvents(const std::vector<std::string_view>& operations) {
    // Comparing counts also notices a figure that was disabled and enabled again within a single
    // event, which a look at its present state would miss.
    const unsigned resets = _resets;
    for (const std::string_view operation : operations) {
        // An event may have put the figure back into its pool.
        if (_resets != resets) return;
        for (const Ref<Component>& component : ReceivingComponents()) component->Invoke(operation);
    }
}

Ref<AnimationClip> Animator::ClipNamed(const std::string& name) const {
    // The animator's own clip replaces the controller's clip of the same name; null when neither
    // has one.
    if (_clips.contains(name)) return _clips.at(name);
    return _controller->clips.contains(name) ? _controller->clips.at(name) : nullptr;
}

std::vector<Ref<Component>> Animator::ReceivingComponents() const {
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& object : _receivers.value_or(std::vector{Ref(GetObject())})) {
        // A listed receiver may no longer exist by the time an event is called.
        if (!object) continue;
        for (const auto& component : object->Components()) components.emplace_back(component.get());
    }
    return components;
}

}  // namespace Engine
