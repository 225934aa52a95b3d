#pragma once

#include <vector>

#include "engine/navigation/Avoidance.h"
#include "engine/navigation/Ground.h"

namespace Engine {

class CrowdAgent;
class Rigidbody;

/// Moves all agents, once a frame and by that frame's time. Each picks its heading only a few times a second; overlaps
/// are undone every frame, those with walls last, so that no crush can force anyone into one.
class Crowd {
public:
    Crowd();

    void Add(CrowdAgent& agent);
    void Remove(CrowdAgent& agent) { std::erase(_agents, &agent); }

private:
    /// An agent during one frame.
    struct Member : Figure {
        float StartX() const { return start.x; }

        CrowdAgent* agent;
        Vec2 start;
        bool isSolid;
        bool isStopped;
        const Ground* ground = nullptr;
    };

    struct Body : Figure {
        Rigidbody* rigidbody;
    };

    void Advance(float seconds);
    void GatherMembers();
    void GatherGrounds(float seconds);
    void GatherBodies();
    static void FollowGround(const Member& member);

    void HoldBackBodies();
    void Walk(Member& member, float seconds);
    float DistanceLeft(const Member& member) const;
    void Steer(const Member& member, float distanceLeft);
    void Separate(float seconds);
    void Place(Member& member, float seconds);
    static void Turn(const CrowdAgent& agent, float seconds);

    std::vector<CrowdAgent*> _agents;
    unsigned _arrivals = 0;

    /// From left to right.
    std::vector<Member> _members;
    float _largestRadius = 0;
    std::vector<Ground> _grounds;
    std::vector<Body> _bodies;
    std::vector<Figure> _neighbours;
};

}  // namespace Engine
