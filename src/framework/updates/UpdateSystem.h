#pragma once

#include "framework/Framework.h"
#include "framework/updates/Updatable.h"

namespace Vormex {

/// Calls plain objects every frame or physics step, from the first scene to the end of the run. Of the Start and Stop
/// calls for an object between two passes, the last decides.
namespace UpdateSystem {

void StartUpdate(Ref<IUpdatable> member);
void StopUpdate(Ref<IUpdatable> member);
void StartSecondUpdate(Ref<ISecondUpdatable> member);
void StopSecondUpdate(Ref<ISecondUpdatable> member);
void StartFixedUpdate(Ref<IFixedUpdatable> member);
void StopFixedUpdate(Ref<IFixedUpdatable> member);
void StartLateUpdate(Ref<ILateUpdatable> member);
void StopLateUpdate(Ref<ILateUpdatable> member);

/// Nothing schedules the late pass; whoever wants it calls this every frame.
void RunLatePass();

/// Multiplies the delta of these passes, on top of the game's own time scale.
float TimeScale();
void SetTimeScale(float scale);
/// The sum of the deltas of all update passes.
float TimeTotal();
void SetTimeTotal(float seconds);

}  // namespace UpdateSystem

/// Ticks plain objects, each at its own rate, spread a little so that they do not all fall into one frame.
namespace TickUpdateSystem {

inline constexpr float DistributionMinRange = -0.02f;
inline constexpr float DistributionMaxRange = 0.02f;

void StartTickUpdate(Ref<ITickUpdatable> member);
void StopTickUpdate(Ref<ITickUpdatable> member);

}  // namespace TickUpdateSystem

/// All ways to join and leave passes under one name.
namespace UpdateSystemExt {

using namespace UpdateSystem;
using namespace TickUpdateSystem;

/// Every pass whose interface the object has; for a component, all but the second-update and tick passes.
void StartAllUpdates(Ref<Object> object);
void StopAllUpdates(Ref<Object> object);

}  // namespace UpdateSystemExt
}  // namespace Vormex
