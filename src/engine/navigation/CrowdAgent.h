#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Walks its object to a destination, round obstacles and other agents, and turns it the way it walks.
class CrowdAgent : public Component {
public:
    /// Whether it takes part in the crowd: true while it is active and enabled.
    bool HasBody() const;
    Vec3 Velocity() const;
    /// True from Stop until the next destination.
    bool IsStopped() const;

    void SetDestination(const Vec3& destination);
    void Stop();

    float speed = 3.5f;
};

}  // namespace Engine
