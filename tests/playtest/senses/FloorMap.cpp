/*
 * Keeps a grid of how much room the hero has around each cell's middle, and finds ways over it.
 * Update collects the solids and rebuilds the grid only when they differ, so it must run before
 * the map is asked for anything. WayTo first tries the straight line, and otherwise searches the
 * grid and heads for the farthest place on the found way that can be reached straight.
 */
#include "tests/playtest/senses/FloorMap.h"

#include <queue>

#include "engine/physics/Collider.h"
#include "game/enemies/Enemy.h"
#include "game/rooms/RoomSpawnPresetView.h"
#include "game/rooms/RoomView.h"

namespace Playtest {
namespace {

constexpr float WidestRoom = 3;
// Farther than any room reaches from the hero; keeps a wild size in the data from asking for a giant map.
constexpr float MapReach = 40;
constexpr float StepHeight = 0.15f;
// Walking along a wall puts the hero into cells whose middle he would not fit, so those are dear but not forbidden.
constexpr float TightestRoom = -0.3f;
constexpr float ComfortableRoom = 0.15f;
// Tolls multiply the length of a step: one of 0.4 costs 0.4 in the open, 2.4 when tight and 12
// when shunned.
constexpr float TightCost = 6;
constexpr float ShunnedCost = 30;
constexpr float Unreached = std::numeric_limits<float>::infinity();
constexpr std::array<Vec2Int, 8> Neighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

bool IsSame(const Footprint& a, const Footprint& b) {
    return a.pose == b.pose && a.halfSize == b.halfSize && a.radius == b.radius;
}

}  // namespace

void FloorMap::Update() {
    _heroRadius = _scene.HeroRadius();
    std::vector<Footprint> solids = FindSolids();
    if (std::ranges::equal(solids, _solids, IsSame)) return;
    _solids = std::move(solids);
    Rebuild();
}

std::vector<Footprint> FloorMap::FindSolids() const {
    std::vector<Footprint> solids;
    const auto location = _scene.HeroRoom()->GetObject()->FindInParents<LevelLocation>();
    for (const Ref<Collider>& collider : SceneReader::ShownIn<Collider>(location)) {
        // Enemies are left out because they move, and each move would force a rebuild.
        if (collider->IsTrigger() || !collider->IsActiveAndEnabled() || Enemy::Of(*collider)) continue;
        if (collider->WorldBounds().max.y > StepHeight) solids.push_back(Footprint::Of(collider->WorldShape()));
    }
    return solids;
}

void FloorMap::Rebuild() {
    Rect area{_scene.HeroPlace(), _scene.HeroPlace()};
    for (const Footprint& solid : _solids) {
        area.min = glm::min(area.min, solid.pose.origin - solid.Reach());
        area.max = glm::max(area.max, solid.pose.origin + solid.Reach());
    }
    // Caps each side at 80, or about 200 cells.
    area.min = glm::max(area.min, _scene.HeroPlace() - MapReach);
    area.max = glm::min(area.max, _scene.HeroPlace() + MapReach);
    _corner = area.min;
    // The extra cell covers the remainder and keeps the grid from being empty when there are no
    // solids and the area is a single point.
    _cells = Vec2Int(area.Size() / CellSize) + 1;
    _room.assign(static_cast<std::size_t>(_cells.x * _cells.y), WidestRoom);

    for (const Footprint& solid : _solids) {
        // Farther out, this solid could not bring the room below WidestRoom, so those cells need
        // no visit.
        const Vec2 reach = solid.Reach() + WidestRoom + _heroRadius;
        const Vec2Int first = CellAt(solid.pose.origin - reach);
        const Vec2Int last = CellAt(solid.pose.origin + reach);
        for (Vec2Int cell = first; cell.y <= last.y; ++cell.y) {
            for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
                float& room = _room[IndexOf(cell)];
                room = std::min(room, solid.DistanceTo(CenterOf(cell)) - _heroRadius);
            }
        }
    }
}

float FloorMap::RoomAt(Vec2 place) const {
    return _room[IndexOf(CellAt(place))];
}

Vec2 FloorMap::WayTo(Vec2 goal, std::span<const Footprint> shunned) const {
    const Vec2 start = _scene.HeroPlace();
    if (glm::distance(start, goal) < CellSize) return Vec2(0);
    if (IsStraightWayFree(start, goal, shunned)) return glm::normalize(goal - start);

    const std::vector<Vec2> way = Search(start, goal, shunned);
    // The way runs from the goal end back, so the first match is the farthest one and corners are
    // cut.
    const auto next = std::ranges::find_if(way, [&](Vec2 place) { return IsStraightWayFree(start, place, shunned); });
    const Vec2 step = (next != way.end() ? *next : goal) - start;
    return DirectionOr(step, Vec2(0));
}

std::vector<Vec2> FloorMap::Search(Vec2 start, Vec2 goal, std::span<const Footprint> shunned) const {
    struct Open {
        float estimate;
        Vec2Int cell;
        // Turned round because priority_queue gives the largest first, and the lowest estimate is
        // wanted.
        bool operator<(const Open& other) const { return estimate > other.estimate; }
    };
    const auto left = [&](Vec2Int cell) { return glm::distance(CenterOf(cell), goal); };
    std::vector<float> costs(_room.size(), Unreached);
    std::vector<Vec2Int> cameFrom(_room.size());
    std::priority_queue<Open> open;
    Vec2Int nearest = CellAt(start);
    costs[IndexOf(nearest)] = 0;
    open.push({0, nearest});

    // An A* search. If the goal is walled off, the queue runs dry and nearest holds the reachable
    // cell closest to it.
    while (!open.empty() && left(nearest) > CellSize) {
        const Vec2Int cell = open.top().cell;
        open.pop();
        if (left(cell) < left(nearest)) nearest = cell;
        for (const Vec2Int& step : Neighbours) {
            // Beyond the edge the clamp gives a cell on the map again, and the cost check drops it
            // if that is no gain.
            const Vec2Int next = glm::clamp(cell + step, Vec2Int(0), _cells - 1);
            const float room = _room[IndexOf(next)];
            // Cells where he does not fit are barred, but the start cell is never tested, so he
            // can get out of one.
            if (room < 0) continue;
            const float toll = IsShunned(CenterOf(next), shunned) ? ShunnedCost
                               : room < ComfortableRoom           ? TightCost
                                                                  : 1;
            const float cost = costs[IndexOf(cell)] + glm::length(Vec2(step)) * CellSize * toll;
            if (cost >= costs[IndexOf(next)]) continue;
            costs[IndexOf(next)] = cost;
            cameFrom[IndexOf(next)] = cell;
            // A cell may be queued more than once; an outdated entry does no harm, since costs are
            // read from the table.
            open.push({cost + left(next), next});
        }
    }

    std::vector<Vec2> way;
    for (Vec2Int cell = nearest; cell != CellAt(start); cell = cameFrom[IndexOf(cell)]) way.push_back(CenterOf(cell));
    return way;
}

bool FloorMap::IsStraightWayFree(Vec2 from, Vec2 to, std::span<const Footprint> shunned) const {
    // The first steps are taken wherever they lead, or he could never leave a tight or shunned place.
    constexpr float FirstSteps = 2 * CellSize;
    const float length = glm::distance(from, to);
    // Tests places 0.4, 0.6, 0.8 and so on along the line, but not the end itself. Up to 0.8 he
    // may be as tight as -0.3; after that he must fit.
    for (float walked = CellSize; walked < std::min(length, MapReach); walked += CellSize / 2) {
        const Vec2 place = LerpUnclamped(from, to, walked / length);
        if (RoomAt(place) < (walked < FirstSteps ? TightestRoom : 0)) return false;
        if (walked >= FirstSteps && IsShunned(place, shunned)) return false;
    }
    return true;
}

bool FloorMap::IsShunned(Vec2 place, std::span<const Footprint> shunned) const {
    return std::ranges::any_of(shunned,
                               [&](const auto& area) { return area.DistanceTo(place) < _heroRadius + CellSize; });
}

Vec2Int FloorMap::CellAt(Vec2 place) const {
    // Places off the map are read from its nearest border cell.
    return glm::clamp(Vec2Int(glm::floor((place - _corner) / CellSize)), Vec2Int(0), _cells - 1);
}

}  // namespace Playtest
