#pragma once

#include "engine/Engine.h"
#include "engine/navigation/Footprint.h"

namespace Engine {

class GridGraph;

/// Walks its object to a destination, round obstacles, other agents and rigid bodies, and turns it the way it walks.
class CrowdAgent : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether it takes part in the crowd: true while it is active and enabled.
    bool HasBody() const { return IsActiveAndEnabled(); }
    Vec3 Velocity() const { return AtHeight(_velocity, 0); }
    /// True from Stop until the next destination.
    bool IsStopped() const { return _stopped; }

    void SetDestination(const Vec3& destination);
    /// Halts at once. A stopped agent is never turned, and walking ones go round it.
    void Stop();

    float speed = 3.5f;
    float acceleration = 24;
    /// Degrees a second.
    float turnSpeed = 540;
    /// In world units, whatever the object's scale.
    float radius = 0.5f;
    float stoppingDistance = 0;
    /// How much it holds back a body that walks into it: at 0 it gives way, at 1 it stands like a pillar.
    float firmness = 0;
    /// Off for one that lies dead: it neither pushes nor is pushed, and nobody steers round it.
    bool isSolid = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;

    bool _stopped = true;
    Vec2 _destination{0};
    Vec2 _velocity{0};
    /// The way to the next waypoint, and the part of its speed and direction that its neighbours leave it.
    Vec2 _course{0};
    Vec2 _heading{0};
    float _untilSteering = 0;
    bool _mustSteer = false;
    Ref<GridGraph> _graph;
    FlatPose _graphPose;
};

}  // namespace Engine
