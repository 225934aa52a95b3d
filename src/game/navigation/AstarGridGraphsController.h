#pragma once

#include <utility>
#include <vector>

#include "framework/startup/InjectableController.h"
#include "game/Game.h"

namespace Engine {
class GridGraph;
}

namespace GameCore {

class GraphUpdateBounds;
class GridGraphDummy;

/// The game's handle on the path-finding graphs: adds one for each marker, and rescans them wholly or in regions.
class AstarGridGraphsController : public InjectableController {
public:
    void Scan();
    void Scan(const GridGraphDummy& dummy);
    void Scan(const Collider& boundsCollider);
    void Scan(GraphUpdateBounds& updateBounds);

    void CreateGridGraph(const GridGraphDummy& dummy, bool scan);

protected:
    void OnInject() override;

private:
    /// A marker's newest graph comes last.
    std::vector<std::pair<Ref<const GridGraphDummy>, Ref<GridGraph>>> _gridGraphs;
    Ref<GridGraph> _mainGridGraph;
};

}  // namespace GameCore
