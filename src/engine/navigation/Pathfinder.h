#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/GridGraph.h"

namespace Engine {

/// The scene's grid graphs. Those in its data are there as soon as the scene is built, before injection, and are
/// scanned in the first frame.
class Pathfinder : public Component {
public:
    /// The one in the current scene, or empty.
    static Ref<Pathfinder> Active();

    void Describe(Fields& fields) override;

    std::vector<Ref<GridGraph>> Graphs() const;
    Ref<GridGraph> AddGridGraph();

    void Scan();
    void Scan(GridGraph& graph);
    /// Has the nodes in and around the box tested again at the end of the frame.
    void QueueUpdate(const Bounds& region);

protected:
    void OnBuilt() override;
    void OnFirstFrame() override;

private:
    struct Current;

    void FinishFrame();

    std::vector<GridGraphSettings> _settings;
    std::vector<std::unique_ptr<GridGraph>> _graphs;
    std::vector<Bounds> _updates;
};

}  // namespace Engine
