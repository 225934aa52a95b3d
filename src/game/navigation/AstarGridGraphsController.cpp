/*
 * Forwards rescan requests to the active Pathfinder and adds extra grid graphs modelled on the
 * main one. OnInject looks that main graph up by name; while it is not found, CreateGridGraph adds
 * nothing, and a Scan of that marker then does nothing either. Each new graph is stored with its
 * marker, which is how Scan gets from one to the other.
 */
#include "game/navigation/AstarGridGraphsController.h"

#include "engine/navigation/Pathfinder.h"
#include "framework/scenery/SceneNames.h"
#include "game/navigation/GraphUpdateBounds.h"
#include "game/navigation/GridGraphDummy.h"

namespace GameCore {
namespace {

void QueueUpdate(const Bounds& region) {
    if (const Ref<Pathfinder> pathfinder = Pathfinder::Active()) pathfinder->QueueUpdate(region);
}

}  // namespace

void AstarGridGraphsController::OnInject() {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!pathfinder) return;
    const std::vector<Ref<GridGraph>> graphs = pathfinder->Graphs();
    const auto main = std::ranges::find_if(graphs, [](Ref<GridGraph> graph) { return graph->name == GCStr::Main; });
    if (main != graphs.end()) _mainGridGraph = *main;
}

void AstarGridGraphsController::Scan() {
    if (const Ref<Pathfinder> pathfinder = Pathfinder::Active()) pathfinder->Scan();
}

void AstarGridGraphsController::Scan(const GridGraphDummy& dummy) {
    // Searched from the back because a marker can have several entries: if it was given graph A
    // and then graph B, B is met first and is the one rescanned.
    const auto entry =
        std::find_if(_gridGraphs.rbegin(), _gridGraphs.rend(), [&](const auto& made) { return made.first == &dummy; });
    if (entry != _gridGraphs.rend() && entry->second) Pathfinder::Active()->Scan(*entry->second);
}

void AstarGridGraphsController::Scan(const Collider& boundsCollider) {
    QueueUpdate(boundsCollider.WorldBounds());
}

void AstarGridGraphsController::Scan(GraphUpdateBounds& updateBounds) {
    for (const Bounds& box : updateBounds.bounds()) QueueUpdate(box);
}

void AstarGridGraphsController::CreateGridGraph(const GridGraphDummy& dummy, bool scan) {
    if (!_mainGridGraph) return;
    const Ref<GridGraph> graph = Pathfinder::Active()->AddGridGraph();
    const SceneObject& marker = *dummy.GetObject();
    graph->name = marker.name;
    graph->center = marker.Position();
    graph->rotation = EulerAngles(marker.Rotation());
    // The walking rules come from the main graph, while pose, size and penalty come from the
    // marker.
    graph->maxStepHeight = _mainGridGraph->maxStepHeight;
    graph->maxSlope = _mainGridGraph->maxSlope;
    graph->collision = _mainGridGraph->collision;
    graph->neighbours = _mainGridGraph->neighbours;
    graph->initialPenalty = dummy.initialPenalty();
    graph->SetDimensions(dummy.width(), dummy.depth(), dummy.nodeSize());
    // Must come before the scan, which finds the graph through this list.
    _gridGraphs.emplace_back(&dummy, graph);
    if (scan) Scan(dummy);
}

}  // namespace GameCore
