/*
 * Moves and turns the first graph of the active pathfinder to match the object in each late frame;
 * without a pathfinder or a graph it does nothing.
 */
#include "framework/scenery/PathfinderRotator.h"

#include "engine/navigation/Pathfinder.h"

namespace Vormex {

REGISTER_TYPE(PathfinderRotator);

void PathfinderRotator::OnLateFrame() {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!pathfinder) return;
    const std::vector<Ref<GridGraph>> graphs = pathfinder->Graphs();
    if (graphs.empty()) return;
    graphs.front()->center = GetObject()->Position();
    graphs.front()->rotation = EulerAngles(GetObject()->Rotation());
}

}  // namespace Vormex
