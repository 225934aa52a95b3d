/*
 * Turns the names in a loaded controller into list positions, so that LayerPlayer can index states
 * and parameters without comparing text. OnLoaded first merges the four kinds of parameter into
 * one list of floats and then resolves each layer; this order matters, since conditions, blends
 * and speeds look their names up in that list. Clip names are gathered along the way, numbered by
 * first use across all layers. A name that does not resolve is reported at the place where it was
 * written.
 */
#include "engine/animation/AnimatorController.h"

namespace Engine {
namespace {

void ResolveState(IndexedName& name, const AnimatorLayer& layer) {
    const auto found = layer.statesByName.find(name.text);
    if (found == layer.statesByName.end()) name.origin.Fail(fmt::format("the layer has no state \"{}\"", name.text));
    // The map runs in name order and `states` is filled in that same order, so the distance also
    // indexes `states`: among Idle, Run and Walk, Walk is 2.
    name.index = std::distance(layer.statesByName.begin(), found);
}

}  // namespace

REGISTER_TYPE(AnimatorController);

void AnimatorController::Describe(Fields& fields) {
    fields.Optional("floats", _floats);
    fields.Optional("ints", _ints);
    fields.Optional("bools", _bools);
    fields.Optional("triggers", _triggers);
    fields.Optional("clips", clips);
    fields.Required("layers", layers).NotEmpty();
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    if (found == _parameters.end()) return {};
    return found - _parameters.begin();
}

void AnimatorController::OnLoaded() {
    for (const auto& [name, initial] : _floats) _parameters.push_back({name, initial});
    for (const auto& [name, initial] : _ints) _parameters.push_back({name, static_cast<float>(initial)});
    for (const auto& [name, initial] : _bools) _parameters.push_back({name, static_cast<float>(initial)});
    for (const std::string& name : _triggers) _parameters.push_back({name, 0, true});
    for (AnimatorLayer& layer : layers) Resolve(layer);
}

void AnimatorController::Resolve(AnimatorLayer& layer) {
    for (const auto& [name, state] : layer.statesByName) Resolve(layer.states.emplace_back(state));
    ResolveState(layer.start, layer);
    for (AnimatorTransition& transition : layer.transitions) Resolve(transition, layer);
}

void AnimatorController::Resolve(AnimatorState& state) {
    if (state.blend) ResolveParameter(*state.blend);
    if (state.speedParameter) ResolveParameter(*state.speedParameter);
    for (auto& [at, clip] : state.clips.list) {
        if (state.clips.list.size() > 1 && !state.blend) clip.origin.Fail("several clips need a \"blend\" parameter");
        // A failed search gives the list's size, which is just the index that the push below then
        // fills.
        clip.index = std::ranges::find(_clipNames, clip.text) - _clipNames.begin();
        if (clip.index == _clipNames.size()) _clipNames.push_back(clip.text);
    }
}

void AnimatorController::Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const {
    if (transition.when.all.empty() && !transition.exitTime) {
        transition.to.origin.Fail("a transition needs \"when\" or \"exitTime\"");
    }
    ResolveState(transition.to, layer);
    for (IndexedName& state : transition.from) ResolveState(state, layer);
    for (AnimatorCondition& condition : transition.when.all) {
        ResolveParameter(condition.parameter);
        // A trigger rests at 0, so a condition that fails for 0 needs it set: "Hit" counts here,
        // "not Hit" does not.
        transition.needsTrigger |= _parameters[condition.parameter.index].isTrigger && !condition.HoldsFor(0);
    }
}

void AnimatorController::ResolveParameter(IndexedName& name) const {
    // Counted rather than found, because one name may stand in several of the four lists.
    const auto count = std::ranges::count(_parameters, name.text, &Parameter::name);
    if (count != 1) {
        name.origin.Fail(
            fmt::format("the controller has {} parameter \"{}\"", count ? "more than one" : "no", name.text));
    }
    name.index = *FindParameter(name.text);
}

}  // namespace Engine
