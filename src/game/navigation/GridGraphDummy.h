#pragma once

#include "game/Game.h"

namespace GameCore {

class AstarGridGraphsController;

/// Marks where an extra grid graph is wanted; the graph takes its object's name and pose.
class GridGraphDummy : public Component {
public:
    void Describe(Fields& fields) override;

    int width() const { return _width; }
    int depth() const { return _depth; }
    float nodeSize() const { return _nodeSize; }
    unsigned initialPenalty() const { return _initialPenalty; }

private:
    void Construct() override;

    int _width = 10;
    int _depth = 10;
    float _nodeSize = 1;
    unsigned _initialPenalty = 0;
    Injected<AstarGridGraphsController> gridGraphsController{this};
};

/// Leads to a graph marker.
class GridGraphDummyReference : public Component {
public:
    virtual Ref<GridGraphDummy> gridGraphDummy() const = 0;
};

/// Leads to the graph marker among its parents.
class ParentGridGraphDummyReference : public GridGraphDummyReference {
public:
    Ref<GridGraphDummy> gridGraphDummy() const override { return _gridGraphDummy; }

private:
    InParents<GridGraphDummy> _gridGraphDummy{this};
};

}  // namespace GameCore
