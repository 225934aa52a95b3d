#include "game/navigation/GridGraphDummy.h"

#include "engine/navigation/GridGraph.h"
#include "game/navigation/AstarGridGraphsController.h"

namespace GameCore {

REGISTER_TYPE(GridGraphDummy);
REGISTER_TYPE(ParentGridGraphDummyReference);

void GridGraphDummy::Describe(Fields& fields) {
    fields.Optional("width", _width).Within(1, GridGraph::MostNodesAcross);
    fields.Optional("depth", _depth).Within(1, GridGraph::MostNodesAcross);
    fields.Optional("nodeSize", _nodeSize).Positive();
    // Added for each node of a path, as on the walking grid itself.
    fields.Optional("initialPenalty", _initialPenalty).Within(0, 10000);
}

void GridGraphDummy::Construct() {
    gridGraphsController->CreateGridGraph(*this, false);
}

}  // namespace GameCore
