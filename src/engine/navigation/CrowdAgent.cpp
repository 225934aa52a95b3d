/*
 * Holds what an agent is told and what data sets. Orders only change its own fields; enabling and
 * disabling enter it in the run's crowd and take it out.
 */
#include "engine/navigation/CrowdAgent.h"

#include "engine/navigation/Crowd.h"

namespace Engine {

REGISTER_TYPE(CrowdAgent);

void CrowdAgent::Describe(Fields& fields) {
    constexpr float SmallestRadius = 0.05f;
    constexpr float LargestRadius = 2.5f;

    fields.Optional("speed", speed).AtLeast(0);
    fields.Optional("acceleration", acceleration).Positive();
    fields.Optional("turnSpeed", turnSpeed).AtLeast(0);
    fields.Optional("radius", radius).Within(SmallestRadius, LargestRadius);
    fields.Optional("stoppingDistance", stoppingDistance).AtLeast(0);
    fields.Optional("firmness", firmness).Within(0, 1);
    fields.Optional("isSolid", isSolid);
}

void CrowdAgent::SetDestination(const Vec3& destination) {
    // One NaN or infinite coordinate spoils the squared length, so the order is ignored and a
    // stopped agent stays stopped.
    if (!std::isfinite(SqrLength(destination))) return;
    _destination = FromAbove(destination);
    // Only a halted agent is flagged, so setting the destination again while walking forces
    // nothing.
    if (std::exchange(_stopped, false)) _mustSteer = true;
}

void CrowdAgent::Stop() {
    _stopped = true;
    _velocity = _heading = Vec2(0);
}

void CrowdAgent::OnEnable() {
    Run::Get<Crowd>().Add(*this);
}

void CrowdAgent::OnDisable() {
    Stop();
    _graph = {};
    Run::Get<Crowd>().Remove(*this);
}

}  // namespace Engine
