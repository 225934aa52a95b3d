#pragma once

#include "tests/playtest/senses/SceneReader.h"

namespace Playtest {

/// The walls and obstacles as seen from above, and the ways between them.
class FloorMap {
public:
    explicit FloorMap(const SceneReader& scene) : _scene(scene) {}

    /// Looks at the solids again.
    void Update();

    /// How far the hero's side would be from the nearest solid, up to a few steps; negative where he does not fit.
    float RoomAt(Vec2 place) const;
    /// The direction in which to walk now, to get as near to the goal as there is a way. The way goes round the
    /// shunned areas where it can. Zero at the goal.
    Vec2 WayTo(Vec2 goal, std::span<const Footprint> shunned = {}) const;

private:
    static constexpr float CellSize = 0.4f;

    std::vector<Footprint> FindSolids() const;
    void Rebuild();
    /// From the cell nearest to the goal back to the start.
    std::vector<Vec2> Search(Vec2 start, Vec2 goal, std::span<const Footprint> shunned) const;
    bool IsStraightWayFree(Vec2 from, Vec2 to, std::span<const Footprint> shunned) const;
    bool IsShunned(Vec2 place, std::span<const Footprint> shunned) const;
    Vec2Int CellAt(Vec2 place) const;
    Vec2 CenterOf(Vec2Int cell) const { return _corner + (Vec2(cell) + 0.5f) * CellSize; }
    std::size_t IndexOf(Vec2Int cell) const { return static_cast<std::size_t>(cell.y * _cells.x + cell.x); }

    const SceneReader& _scene;
    float _heroRadius = 0;
    std::vector<Footprint> _solids;
    Vec2 _corner{0};
    Vec2Int _cells{1};
    std::vector<float> _room{0};
};

}  // namespace Playtest
