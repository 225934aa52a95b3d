#include "engine/navigation/Crowd.h"

#include "engine/navigation/CrowdAgent.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

constexpr float SteeringInterval = 0.1f;
/// Agents take turns to steer, so that no one frame bears them all.
constexpr unsigned SteeringShifts = 6;
/// The share of an overlap between agents that is undone in a second, and the most in one frame.
constexpr float SeparationRate = 30;
constexpr float MostSeparation = 0.8f;
constexpr float Arrived = 0.02f;
/// How far, in radii, neighbours and bodies may push an agent in one frame.
constexpr float PushReach = 3;

/// How far `a` has to move to be clear of `b`.
Vec2 WayApart(const Figure& a, const Figure& b, Vec2 whenCoincident = {1, 0}) {
    const Vec2 offset = a.position - b.position;
    const float touching = a.radius + b.radius;
    if (glm::dot(offset, offset) >= touching * touching) return Vec2(0);
    return DirectionOr(offset, whenCoincident) * touching - offset;
}

Vec2 Limited(Vec2 vector, float length) {
    return glm::length(vector) > length ? DirectionOr(vector, Vec2(0)) * length : vector;
}

}  // namespace

Crowd::Crowd() {
    // Made first, so that in every frame the bodies have moved before the agents make way for them.
    Run::Get<PhysicsWorld>();
    Run::Current().AddPass(Phase::AfterSteps, [this] { Advance(Time::Delta()); });
}

void Crowd::Add(CrowdAgent& agent) {
    agent._untilSteering = SteeringInterval * (_arrivals++ % SteeringShifts) / SteeringShifts;
    _agents.push_back(&agent);
}

void Crowd::Advance(float seconds) {
    if (_agents.empty() || seconds <= 0) return;
    GatherMembers();
    GatherGrounds(seconds);
    GatherBodies();
    HoldBackBodies();
    for (Member& member : _members) {
        FollowGround(member);
        if (!member.isStopped) Walk(member, seconds);
    }
    Separate(seconds);
    for (Member& member : _members) Place(member, seconds);
}

void Crowd::GatherMembers() {
    _members.clear();
    _largestRadius = 0;
    for (CrowdAgent* agent : _agents) {
        const Vec2 position = FromAbove(agent->GetObject()->Position());
        if (!std::isfinite(position.x + position.y)) continue;
        const Figure figure{position, agent->_velocity, agent->radius};
        _members.push_back({figure, agent, position, agent->isSolid, agent->_stopped});
        _largestRadius = std::max(_largestRadius, agent->radius);
    }
    std::ranges::stable_sort(_members, {}, &Member::StartX);
}

void Crowd::GatherGrounds(float seconds) {
    _grounds.clear();
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!pathfinder || _members.empty()) return;

    Rect area{_members.front().start, _members.front().start};
    for (const Member& member : _members) {
        const float reach = member.radius * (1 + PushReach) + member.agent->speed * seconds;
        area = {glm::min(area.min, member.start - reach), glm::max(area.max, member.start + reach)};
    }
    for (const Ref<GridGraph>& graph : pathfinder->Graphs()) _grounds.emplace_back(*graph, area);
    for (Member& member : _members) {
        const auto found = std::ranges::find_if(_grounds, [&](const Ground& on) { return on.Contains(member.start); });
        if (found != _grounds.end()) member.ground = &*found;
    }
}

void Crowd::GatherBodies() {
    _bodies.clear();
    for (Rigidbody* body : Run::Get<PhysicsWorld>().Bodies()) {
        const Ref<Collider> collider = body->SolidCollider();
        if (!collider || body->GetObject()->Find<CrowdAgent>()) continue;
        const Vec2 position = FromAbove(collider->WorldBounds().Center());
        _bodies.push_back({{position, FromAbove(body->velocity), InnerCapsule(collider->WorldShape()).radius}, body});
    }
}

/// When the graph has turned since the last frame, the agent's plans turn with it.
void Crowd::FollowGround(const Member& member) {
    CrowdAgent& agent = *member.agent;
    const Ref<GridGraph> graphBefore = std::exchange(agent._graph, member.ground ? member.ground->Graph() : nullptr);
    if (!member.ground) return;
    const FlatPose& now = member.ground->Pose();
    const FlatPose before = std::exchange(agent._graphPose, now);
    if (graphBefore != agent._graph || before == now) return;

    agent._destination = now.ToWorld(before.ToLocal(agent._destination));
    for (Vec2* direction : {&agent._velocity, &agent._course, &agent._heading}) {
        *direction = now.DirectionToWorld(before.DirectionToLocal(*direction));
    }
}

/// Agents end each frame clear of the bodies, so an overlap now is the body's own doing: a body is held back, but
/// never shoved.
void Crowd::HoldBackBodies() {
    for (Body& body : _bodies) {
        for (const Member& member : _members) {
            if (!member.isSolid || member.agent->firmness == 0) continue;
            const Vec2 back = WayApart(body, member) * member.agent->firmness;
            if (back == Vec2(0)) continue;
            const Vec3 before = body.rigidbody->GetObject()->Position();
            body.rigidbody->Move(AtHeight(Limited(back, glm::length(body.velocity) * Time::Delta()), 0));
            body.position += FromAbove(body.rigidbody->GetObject()->Position() - before);
        }
    }
}

void Crowd::Walk(Member& member, float seconds) {
    CrowdAgent& agent = *member.agent;
    const float distanceLeft = DistanceLeft(member);
    agent._untilSteering -= seconds;
    if (std::exchange(agent._mustSteer, false) || agent._untilSteering <= 0) Steer(member, distanceLeft);
    if (agent._untilSteering <= 0) agent._untilSteering += SteeringInterval;

    const float brakingSpeed = std::min(std::sqrt(2 * agent.acceleration * distanceLeft), distanceLeft / seconds);
    const Vec2 wanted = agent._heading * agent.speed;
    agent._velocity += Limited(wanted - agent._velocity, agent.acceleration * seconds);
    agent._velocity = Limited(agent._velocity, Clamp(agent.speed, 0, brakingSpeed));
    member.position += agent._velocity * seconds;
}

float Crowd::DistanceLeft(const Member& member) const {
    const CrowdAgent& agent = *member.agent;
    float distance = glm::distance(member.start, agent._destination) - agent.stoppingDistance;
    for (const Body& body : _bodies) {
        const float touching = body.radius + member.radius;
        if (glm::distance(body.position, agent._destination) > touching) continue;
        distance = std::min(distance, glm::distance(member.start, body.position) - touching);
    }
    return distance > Arrived ? distance : 0;
}

void Crowd::Steer(const Member& member, float distanceLeft) {
    CrowdAgent& agent = *member.agent;
    const Vec2 destination = agent._destination;
    const Vec2 waypoint =
        member.ground ? member.ground->Waypoint(member.start, destination, member.radius) : destination;
    agent._course = DirectionOr(waypoint - member.start, Vec2(0));

    _neighbours.clear();
    const float lookAhead = member.radius + agent.speed * Avoidance::Horizon;
    const float ownDistance = glm::distance(member.start, destination);
    const float widest = lookAhead + _largestRadius;
    const auto leftmost = std::ranges::lower_bound(_members, member.start.x - widest, {}, &Member::StartX);
    for (const Member& other : std::span(leftmost, _members.end())) {
        const Vec2 offset = other.start - member.start;
        if (offset.x > widest) break;
        const float reach = lookAhead + other.radius;
        if (glm::dot(offset, offset) > reach * reach || &other == &member || !other.isSolid) continue;
        // Of two walkers, the one nearer its goal has the right of way; so two never wait for each other at a gap.
        if (!other.isStopped && glm::distance(other.start, other.agent->_destination) > ownDistance) continue;
        _neighbours.push_back({other.start, other.velocity, other.radius});
    }
    if (!member.isSolid) _neighbours.clear();
    agent._heading = Avoidance{.self = member,
                               .course = agent._course,
                               .lastHeading = agent._heading,
                               .speed = agent.speed,
                               .distanceLeft = distanceLeft,
                               .neighbours = _neighbours,
                               .ground = member.ground}
                         .BestHeading();
}

void Crowd::Separate(float seconds) {
    const float strength = std::min(SeparationRate * seconds, MostSeparation);
    for (auto a = _members.begin(); a != _members.end(); ++a) {
        if (!a->isSolid) continue;
        const float rightmost = a->start.x + a->radius + _largestRadius;
        for (auto b = a + 1; b != _members.end() && b->start.x < rightmost; ++b) {
            if (std::abs(b->position.y - a->position.y) >= a->radius + b->radius) continue;
            // Agents that appear on the very same spot fan out, rather than form a line.
            const Vec2 apart = WayApart(*a, *b, b - a == 1 ? Vec2(0, 1) : Vec2(-1, 0)) * strength;
            if (apart == Vec2(0) || !b->isSolid) continue;
            const float byWeight = b->radius * b->radius / (a->radius * a->radius + b->radius * b->radius);
            const float share = a->isStopped == b->isStopped ? byWeight : b->isStopped ? 1 : 0;
            a->position += apart * share;
            b->position -= apart * (1 - share);
        }
    }
}

void Crowd::Place(Member& member, float seconds) {
    CrowdAgent& agent = *member.agent;
    if (member.isSolid) {
        for (const Body& body : _bodies) member.position += WayApart(member, body);
    }
    if (member.isStopped && member.position == member.start) return;

    const float farthest = member.radius * PushReach + glm::length(agent._velocity) * seconds;
    const Vec2 wanted = member.start + Limited(member.position - member.start, farthest);
    const std::optional<Vec2> slid = member.ground ? member.ground->Slide(member.start, wanted, member.radius) : wanted;
    // One that was put inside a solid leaves toward its destination: the nearest way out might lead out of the room.
    const Vec2 wayOut = member.isStopped ? Vec2(0) : Limited(agent._destination - member.start, member.radius);
    const Vec2 end = slid.value_or(member.start + wayOut);
    // One that a wall holds up must not be seen running on the spot.
    if (glm::dot(end - wanted, agent._velocity) < 0) {
        agent._velocity = Limited((end - member.start) / seconds, glm::length(agent._velocity));
    }
    SceneObject& object = *agent.GetObject();
    if (end != member.start) object.SetPosition(AtHeight(end, object.Position().y));
    if (!member.isStopped && agent.speed > 0) Turn(agent, seconds);
}

void Crowd::Turn(const CrowdAgent& agent, float seconds) {
    constexpr float Smoothing = 14;
    constexpr float CourseWeight = 0.4f;
    constexpr float Aligned = 1e-3f;

    // The slower it goes, the more it faces where it wants to be; so one that waits or shuffles does not spin.
    const Vec2 facing = agent._velocity / agent.speed + agent._course * CourseWeight;
    if (facing == Vec2(0)) return;
    SceneObject& object = *agent.GetObject();
    const Vec2 forward = FromAbove(object.Forward());
    const float off = std::atan2(forward.y * facing.x - forward.x * facing.y, glm::dot(forward, facing));
    if (std::abs(off) < Aligned) return;
    const float limit = agent.turnSpeed * seconds;
    const float degrees = Clamp(glm::degrees(off) * Clamp01(Smoothing * seconds), -limit, limit);
    object.SetRotation(AngleAxis(degrees, Axis::Up) * object.Rotation());
}

}  // namespace Engine
