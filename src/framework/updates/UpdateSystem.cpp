/*
 * Drives the update passes of plain objects from the engine's frame and step hooks. Start and Stop
 * only write to the buffers of an UpdatePass, one per interface and kept in the run; CallAll
 * applies them when that pass next begins. The frame hook runs updates, second updates and ticks
 * in that order, and the step hook runs the fixed updates.
 */
#include "framework/updates/UpdateSystem.h"

#include "engine/scene/Scenes.h"
#include "framework/updates/UpdatePass.h"

namespace Vormex {
namespace {

struct LoopTime {
    float scale = 1;
    float total = 0;
};

template <class Member>
UpdatePass<Member>& PassOf() {
    return Run::Get<UpdatePass<Member>>();
}

template <class Member>
void RunPass(std::string_view passName, void (Member::*update)(float), float engineDelta) {
    // Read once per pass, so a member that changes the scale affects the next pass, not its
    // neighbours in this one.
    const float delta = engineDelta * UpdateSystem::TimeScale();
    PassOf<Member>().CallAll(passName, [&](Member& member) { (member.*update)(delta); });
}

// Ticks count in the engine's delta, without UpdateSystem's scale. A new member's countdown is 0,
// so it ticks in its first pass.
void CountDown(ITickUpdatable& member) {
    using namespace TickUpdateSystem;
    float left = member.TimeBeforeTickUpdate - Time::Delta();
    if (left <= 0) {
        member.OnSystemTickUpdate(Time::Delta());
        // A rate of 0.5 gives a wait of 0.48 to 0.52 seconds. Time overshot is not carried over.
        left = member.UpdateTickRate() + Random::Range(DistributionMinRange, DistributionMaxRange);
    }
    // Written after the tick, so a value that the member sets for itself during its tick is lost.
    member.TimeBeforeTickUpdate = left;
}

void RunFramePasses() {
    // Added before the passes, so members already see a total that includes this frame.
    Run::Get<LoopTime>().total += Time::Delta() * UpdateSystem::TimeScale();
    RunPass("Update", &IUpdatable::OnSystemUpdate, Time::Delta());
    RunPass("Update", &ISecondUpdatable::OnSystemSecondUpdate, Time::Delta());
    PassOf<ITickUpdatable>().CallAll("Update", CountDown);
}

void RunStepPass() {
    RunPass("FixedUpdate", &IFixedUpdatable::OnSystemFixedUpdate, Time::Step);
}

// The constant exists for its initialiser, which registers the hook during static initialisation.
[[maybe_unused]] const bool startsWithTheRun = Scenes::AfterFirstScene([] {
    Run::Current().AddPass(Phase::FrameHooks, RunFramePasses);
    Run::Current().AddPass(Phase::StepHooks, RunStepPass);
});

template <class Member>
void SetMembership(Ref<Object> object, bool joins) {
    const Ref<Member> member = object.As<Member>();
    // An object without the interface gives a null Ref and is passed over.
    if (member) joins ? PassOf<Member>().Start(member) : PassOf<Member>().Stop(member);
}

void SetAllMemberships(Ref<Object> object, bool joins) {
    SetMembership<IUpdatable>(object, joins);
    SetMembership<IFixedUpdatable>(object, joins);
    SetMembership<ILateUpdatable>(object, joins);
    // A component that joined the second-update or tick pass by a direct call must also leave it
    // by one; StopAllUpdates does not reach those passes.
    if (object.As<Component>()) return;
    SetMembership<ISecondUpdatable>(object, joins);
    SetMembership<ITickUpdatable>(object, joins);
}

}  // namespace

void UpdateSystem::StartUpdate(Ref<IUpdatable> member) {
    PassOf<IUpdatable>().Start(member);
}
void UpdateSystem::StopUpdate(Ref<IUpdatable> member) {
    PassOf<IUpdatable>().Stop(member);
}
void UpdateSystem::StartSecondUpdate(Ref<ISecondUpdatable> member) {
    PassOf<ISecondUpdatable>().Start(member);
}
void UpdateSystem::StopSecondUpdate(Ref<ISecondUpdatable> member) {
    PassOf<ISecondUpdatable>().Stop(member);
}
void UpdateSystem::StartFixedUpdate(Ref<IFixedUpdatable> member) {
    PassOf<IFixedUpdatable>().Start(member);
}
void UpdateSystem::StopFixedUpdate(Ref<IFixedUpdatable> member) {
    PassOf<IFixedUpdatable>().Stop(member);
}
void UpdateSystem::StartLateUpdate(Ref<ILateUpdatable> member) {
    PassOf<ILateUpdatable>().Start(member);
}
void UpdateSystem::StopLateUpdate(Ref<ILateUpdatable> member) {
    PassOf<ILateUpdatable>().Stop(member);
}

void UpdateSystem::RunLatePass() {
    // Late members' joins and leaves stay buffered until this is called.
    RunPass("LateUpdate", &ILateUpdatable::OnSystemLateUpdate, Time::Delta());
}

float UpdateSystem::TimeScale() {
    return Run::Get<LoopTime>().scale;
}
void UpdateSystem::SetTimeScale(float scale) {
    Run::Get<LoopTime>().scale = scale;
}
float UpdateSystem::TimeTotal() {
    return Run::Get<LoopTime>().total;
}
void UpdateSystem::SetTimeTotal(float seconds) {
    Run::Get<LoopTime>().total = seconds;
}

void TickUpdateSystem::StartTickUpdate(Ref<ITickUpdatable> member) {
    PassOf<ITickUpdatable>().Start(member);
}
void TickUpdateSystem::StopTickUpdate(Ref<ITickUpdatable> member) {
    PassOf<ITickUpdatable>().Stop(member);
}

void UpdateSystemExt::StartAllUpdates(Ref<Object> object) {
    SetAllMemberships(object, true);
}
void UpdateSystemExt::StopAllUpdates(Ref<Object> object) {
    SetAllMemberships(object, false);
}

}  // namespace Vormex
