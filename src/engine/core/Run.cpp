/*
 * Drives a run from start to end: the constructor makes it the current one, Frame moves the clock
 * and then calls the passes phase by phase, and the destructor runs the end actions before it
 * takes the state down.
 */
#include "engine/core/Run.h"

#include <stdexcept>

namespace Engine {

Run::Run(RunSetup runSetup) : setup(std::move(runSetup)), random(setup.seed) {
    if (_current) throw std::logic_error("Only one run can exist at a time.");
    _current = this;
}

Run::~Run() {
    // By index, so that an action added by another one still runs.
    for (std::size_t i = 0; i < _endActions.size(); ++i) _endActions[i]();
    while (!_stateInOrder.empty()) {
        // Newest first. The entry is cleared before the state dies at the end of this round, so a
        // destructor that asks for its own kind gets a new one, which the loop also removes.
        const std::shared_ptr<void> last = std::move(_stateInOrder.back());
        _stateInOrder.pop_back();
        std::ranges::replace(_stateByKind, last.get(), nullptr);
    }
    _current = nullptr;
}

void Run::Frame(float seconds) {
    // Rounding must not make a frame of exactly one step take none, and the next one two.
    constexpr double StepSlack = 1e-6;

    ++clock.frame;
    clock.unscaledDelta = Clamp(seconds, 0, Time::LongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    clock.unsteppedTime += clock.delta;

    RunPasses(Phase::Input, Phase::Input);
    // At scale 1 a frame of 0.05 seconds takes three steps. The slack can leave the rest slightly
    // below zero, which carries over.
    while (clock.unsteppedTime >= Time::Step - StepSlack) {
        clock.unsteppedTime -= Time::Step;
        RunPasses(Phase::StepHooks, Phase::Step);
    }
    RunPasses(Phase::AfterSteps, Phase::Layout);
}

void Run::AddPass(Phase phase, std::function<void()> pass) {
    // A deque leaves its elements in place when it grows at the end, so a running pass can add
    // another.
    _passes[static_cast<std::size_t>(phase)].push_back(std::move(pass));
}

void Run::AtEnd(std::function<void()> action) {
    _endActions.push_back(std::move(action));
}

void Run::Keep(std::size_t index, std::shared_ptr<void> state) {
    if (index >= _stateByKind.size()) _stateByKind.resize(index + 1);
    // The plain pointer is for lookup; the shared one owns the state and remembers its real
    // destructor.
    _stateByKind[index] = state.get();
    _stateInOrder.push_back(std::move(state));
}

void Run::RunPasses(Phase first, Phase last) {
    for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last); ++phase) {
        // By index: a pass may wake a subsystem that joins this same phase.
        for (std::size_t i = 0; i < _passes[phase].size(); ++i) _passes[phase][i]();
    }
}

std::string_view ApplicationVersion() {
    return EMBERHALL_VERSION;
}

}  // namespace Engine
