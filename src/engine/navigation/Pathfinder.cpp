#include "engine/navigation/Pathfinder.h"

namespace Engine {

REGISTER_TYPE(Pathfinder);

struct Pathfinder::Current {
    Current() {
        Run::Current().AddPass(Phase::Presentation, [this] {
            if (pathfinder) pathfinder->FinishFrame();
        });
    }

    Ref<Pathfinder> pathfinder;
};

Ref<Pathfinder> Pathfinder::Active() {
    return Run::Get<Current>().pathfinder;
}

void Pathfinder::Describe(Fields& fields) {
    fields.Optional("graphs", _settings);
}

std::vector<Ref<GridGraph>> Pathfinder::Graphs() const {
    std::vector<Ref<GridGraph>> graphs;
    for (const auto& graph : _graphs) graphs.emplace_back(graph.get());
    return graphs;
}

Ref<GridGraph> Pathfinder::AddGridGraph() {
    return _graphs.emplace_back(std::make_unique<GridGraph>()).get();
}

void Pathfinder::Scan() {
    for (const auto& graph : _graphs) graph->Scan();
}

void Pathfinder::Scan(GridGraph& graph) {
    graph.Scan();
}

void Pathfinder::QueueUpdate(const Bounds& region) {
    _updates.push_back(region);
}

void Pathfinder::OnBuilt() {
    Run::Get<Current>().pathfinder = this;
    for (GridGraphSettings settings : _settings) {
        // Otherwise a change in play would reach the scene's data, and with it the next level.
        settings.collision = std::make_shared<GraphCollision>(*settings.collision);
        _graphs.push_back(std::make_unique<GridGraph>(settings));
    }
}

void Pathfinder::OnFirstFrame() {
    for (const auto& graph : std::span(_graphs).first(_settings.size())) graph->Scan();
}

void Pathfinder::FinishFrame() {
    // A graph that follows a turning location catches up with it in a late hook. Only now do the two surely agree.
    for (const auto& graph : _graphs) {
        graph->RescanIfMovedSinceScan();
        for (const Bounds& region : _updates) graph->Update(region);
    }
    _updates.clear();
}

}  // namespace Engine
