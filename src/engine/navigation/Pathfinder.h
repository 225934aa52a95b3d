#pragma once

#include <vector>

#include "engine/navigation/GridGraph.h"

namespace Engine {

/// The scene's grid graphs. Those in its data are there as soon as the scene is built, before injection.
class Pathfinder : public Component {
public:
    /// The one in the current scene, or empty.
    static Ref<Pathfinder> Active();

    std::vector<Ref<GridGraph>> Graphs() const;
    Ref<GridGraph> AddGridGraph();

    void Scan();
    void Scan(GridGraph& graph);
    /// Has the nodes in the box tested again before the next search.
    void QueueUpdate(const Bounds& region);
};

}  // namespace Engine
