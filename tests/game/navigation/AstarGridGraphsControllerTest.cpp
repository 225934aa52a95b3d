/*
 * Builds a small scene with two ready graphs, a marker for a third and a crate as an obstacle,
 * then checks which places become walkable after each kind of scan. The controller turns the
 * marker into a graph and rescans either one graph, the boxes that a component has kept, or
 * everything. The tests rely on the order of the graphs: those of the scene come first, and those
 * made from markers follow.
 */
#include "game/navigation/AstarGridGraphsController.h"

#include "engine/inject/Installer.h"
#include "engine/navigation/Pathfinder.h"
#include "game/navigation/GraphUpdateBounds.h"
#include "game/navigation/GridGraphDummy.h"
#include "tests/support/RunTest.h"

namespace GameCore {
namespace {

class GraphsTestInstaller : public Installer {
    void InstallBindings(Container& container) override { container.Bind<AstarGridGraphsController>(); }
};
// Lets the scene text below name the installer as a component.
REGISTER_TYPE(GraphsTestInstaller);

class GridGraphs : public Testing::RunTest {
protected:
    GridGraphs() {
        // The first two names differ only in case, so a lookup that ignored case could take the
        // rules from the wrong graph. The yard measures 20 * 0.5 = 10 by 4 * 0.5 = 2, and its
        // quarter turn lays the long side along z.
        LoadScene(R"(
            bind: [InjectStarter]
            components:
              - InjectStarter
              - GraphsTestInstaller
              - Pathfinder:
                  graphs:
                    - {name: main}
                    - {name: Main, width: 40, depth: 40, neighbours: Four, collision: {layers: [Obstacle]}}
            children:
              - name: Yard
                position: [50, 0, 0]
                rotation: [0, 90, 0]
                components: [GridGraphDummy: {width: 20, depth: 4, nodeSize: 0.5, initialPenalty: 7}]
                children: [{name: Gate, components: [ParentGridGraphDummyReference]}]
              - name: Props
                components: [GetCollidersGraphUpdateBounds: {colliderOwner: ., fromChildren: true}]
                children:
                  - name: Crate
                    active: false
                    position: [8.5, 0.5, 8.5]
                    components: [BoxCollider: {layer: Obstacle}, AssignColliderGraphUpdateBounds: {collider: .}])");
        controller = Resolve<AstarGridGraphsController>();
        Frames();
    }

    static Ref<GridGraph> Graph(std::size_t index) { return Pathfinder::Active()->Graphs().at(index); }

    Ref<AstarGridGraphsController> controller;
};

TEST_F(GridGraphs, AMarkerAddsAnUnscannedGraphWithTheMainGraphsRules) {
    const Ref<GridGraph> yard = Graph(2);
    EXPECT_EQ(yard->name, "Yard");
    EXPECT_EQ(yard->collision, Graph(1)->collision);
    EXPECT_EQ(yard->neighbours, Neighbours::Four);
    EXPECT_EQ(yard->initialPenalty, 7u);

    // This marker has no graph of its own, and scanning it must not scan the yard in its place.
    controller->Scan(*SceneObject::Create("Stranger")->Add<GridGraphDummy>());
    EXPECT_FALSE(yard->IsWalkable({50, 0, 4}));
    controller->Scan(*The<ParentGridGraphDummyReference>()->gridGraphDummy());
    // The turned yard reaches from -5 to 5 in z and from 49 to 51 in x, so z = 4 lies inside and x
    // = 54 outside. Without the turn it would be the other way round.
    EXPECT_TRUE(yard->IsWalkable({50, 0, 4}));
    EXPECT_FALSE(yard->IsWalkable({54, 0, 0}));

    // With true the new graph is scanned at once, so it is walkable with no call to Scan.
    controller->CreateGridGraph(*The<GridGraphDummy>(), true);
    EXPECT_TRUE(Graph(3)->IsWalkable({50, 0, 4}));
}

TEST_F(GridGraphs, BoxesTakenWhileInactiveAreKeptAndDriveRescans) {
    const Ref<SceneObject> crate = Named("Crate");
    const Vec3 place = crate->Position();
    const auto all = The<GetCollidersGraphUpdateBounds>();
    const auto one = The<AssignColliderGraphUpdateBounds>();
    // The crate is still inactive here, so its box must have been taken without waiting for it to
    // be switched on.
    EXPECT_EQ(all->bounds().at(0).Size(), Vec3(1));
    crate->SetActive(true);
    controller->Scan(*one);
    Frames();
    EXPECT_FALSE(Graph(1)->IsWalkable(place));

    const Vec3 newPlace{-8.5f, 0.5f, -8.5f};
    crate->SetPosition(newPlace);
    // The kept box still lies at the old place, so only that place is scanned again. The new one
    // goes on counting as walkable, although the crate now stands there, until the full scan
    // below.
    controller->Scan(*all);
    Frames();
    EXPECT_TRUE(Graph(1)->IsWalkable(place));
    EXPECT_TRUE(Graph(1)->IsWalkable(newPlace));
    controller->Scan();
    EXPECT_FALSE(Graph(1)->IsWalkable(newPlace));

    // Taking the boxes anew concerns this component alone, and the other one keeps the old place.
    all->ForceCache();
    EXPECT_EQ(all->bounds().at(0).Center(), newPlace);
    EXPECT_EQ(one->bounds().at(0).Center(), place);
}

}  // namespace
}  // namespace GameCore
