/*
 * Plays chases in a walled room and checks how agents steer, share space and reach the hero. The
 * fixture builds the room and keeps a footprint of every wall. Agents added as chasers are sent to
 * the hero before each frame and checked against the footprints after it, while plain agents are
 * left to the test. Positions are compared in the location's own frame, so the checks still hold
 * when the location turns.
 */
#include <set>

#include "engine/navigation/CrowdAgent.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

/// A room of 24 by 24 with the hero in it, in a location that the graph follows as it does in the game.
class Chase : public Testing::RunTest {
protected:
    // The graph spans 112 * 0.5 = 56 units, well beyond the room, so places up to 28 from the
    // centre can be tested too. The walls are centred at 12.1 and 0.2 thick, which puts their
    // inner faces at exactly 12, and their length of 25 closes the corners.
    Chase() {
        location = LoadScene(R"(
            components:
              - Pathfinder:
                  graphs:
                    - {name: Main, width: 112, depth: 112, nodeSize: 0.5, collision: {layers: [Wall], diameter: 0.6}}
            children:
              - name: Hero
                components:
                  - CapsuleCollider: {layer: Player, center: [0, 1, 0]}
                  - Rigidbody: {useGravity: false})");
        hero = Named("Hero");
        graph = Pathfinder::Active()->Graphs().front();
        for (const float side : {-12.1f, 12.1f}) {
            AddWall({side, 0}, {0.2f, 25});
            AddWall({0, side}, {25, 0.2f});
        }
        // Copies the location's rotation to the graph in every frame, so nodes already scanned
        // turn with the room.
        Run::Current().AddPass(Phase::LateHooks, [this] { graph->rotation = EulerAngles(location->Rotation()); });
    }

    // Takes the centre and full size as seen from above, and records half the size as the
    // footprint. A wall added after a scan is checked by Play at once, though the graph does not
    // know of it yet.
    Ref<SceneObject> AddWall(Vec2 center, Vec2 size) {
        const auto wall = Spawn("components: [BoxCollider: {layer: Wall}]", location);
        wall->SetLocalPosition(AtHeight(center, 1));
        wall->SetLocalScale(AtHeight(size, 2));
        walls.push_back({{center}, size / 2.0f});
        return wall;
    }

    Ref<CrowdAgent> AddAgent(Vec2 position, float radius = 0.5f) {
        const Ref<CrowdAgent> agent = Spawn("components: [CrowdAgent]", location)->Find<CrowdAgent>();
        agent->GetObject()->SetLocalPosition(AtHeight(position, 0));
        agent->radius = radius;
        return agent;
    }
    // Unlike AddAgent, also enters the agent in the list that Play directs and checks.
    Ref<CrowdAgent> AddChaser(Vec2 position, float radius = 0.5f) {
        return chasers.emplace_back(AddAgent(position, radius));
    }

    static Vec2 PlaceOf(Ref<CrowdAgent> agent) { return FromAbove(agent->GetObject()->LocalPosition()); }
    // Zero means touching and a negative gap means overlap. The 0.5 is the hero's own radius.
    float GapToHero(Ref<CrowdAgent> agent) const {
        return Distance(agent->GetObject()->Position(), hero->Position()) - agent->radius - 0.5f;
    }

    /// Nobody may be in a wall or outside the room in any frame.
    void Play(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        // Rounds to whole frames: 0.3 seconds at 144 a second is 43.2, so 43 frames.
        for (int frame = 0; frame < RoundToInt(seconds / frameSeconds); ++frame) {
            for (const auto& agent : chasers) agent->SetDestination(hero->Position());
            Frames();
            eachFrame();
            for (const auto& agent : chasers) {
                // The extra parentheses keep the commas inside the braces from splitting the
                // macro's argument.
                ASSERT_TRUE((Rect{{-12, -12}, {12, 12}}.Contains(PlaceOf(agent))));
                for (const Footprint& wall : walls) ASSERT_GT(wall.DistanceTo(PlaceOf(agent)), agent->radius - 0.02f);
            }
        }
    }

    Ref<SceneObject> location;
    Ref<SceneObject> hero;
    Ref<GridGraph> graph;
    std::vector<Footprint> walls;
    std::vector<Ref<CrowdAgent>> chasers;
};

TEST_F(Chase, AnAgentCurvesRoundACrateEvenlyAndEndsFacingTheHero) {
    AddWall({0, -4}, {4, 2});
    const auto agent = AddChaser({0.3f, -9});
    frameSeconds = 1.0f / 144;
    Play(0.3f);
    Vec2 place = PlaceOf(agent);
    Play(2.2f, [&] {
        // std::exchange returns the last place while storing the new one, so the stride is what
        // one frame covered. The first 0.3 seconds were played before this, which keeps the start
        // out of the measurement.
        const float stride = glm::distance(std::exchange(place, PlaceOf(agent)), PlaceOf(agent));
        ASSERT_NEAR(stride / frameSeconds, agent->speed, 0.7f);
    });
    Play(1.5f);
    EXPECT_NEAR(GapToHero(agent), 0, 0.05f);
    EXPECT_EQ(agent->Velocity(), Vec3(0));
    // The hero stands at the origin, so the negated position points at him. A dot product of 0.99
    // allows about 8 degrees.
    EXPECT_GT(Dot(agent->GetObject()->Forward(), Normalized(-agent->GetObject()->Position())), 0.99f);
}

TEST_F(Chase, EachSizeTakesTheGapThatFitsIt) {
    // This wall covers x from -12 to -0.8 and the next from 0.8 to 8. That leaves a gap of 1.6 in
    // the middle and one of 4 at the right. The small agent, 0.7 across, fits the near gap, while
    // the large one, 2.6 across, has to go round.
    AddWall({-6.4f, -3}, {11.2f, 1});
    AddWall({4.4f, -3}, {7.2f, 1});
    hero->SetPosition({0, 0, -1.5f});
    const auto small = AddChaser({-1, -7}, 0.35f);
    const auto large = AddChaser({2, -8}, 1.3f);
    Play(2.5f);
    EXPECT_LT(GapToHero(small), 0.1f);
    Play(6);
    EXPECT_LT(GapToHero(large), 0.1f);
    EXPECT_GT(PlaceOf(large).y, -3);
}

TEST_F(Chase, ACrowdGetsThroughADoorwayAndSurroundsTheHeroWithoutShovingHim) {
    // The two walls end at -1.2 and 1.2, leaving a doorway of 2.4.
    AddWall({-6.6f, -5}, {10.8f, 1});
    AddWall({6.6f, -5}, {10.8f, 1});
    hero->SetPosition({0, 0, 4});
    // The columns are x = -6, -2, 2 and 6, so six agents start on each spot and must also spread
    // apart. Every third agent has the larger radius.
    for (int i = 0; i < 24; ++i) AddChaser({i % 4 * 4 - 6, -9}, i % 3 ? 0.35f : 0.6f);
    Play(14);

    std::set<int> sides;
    for (const auto& agent : chasers) {
        EXPECT_THAT(GapToHero(agent), testing::AllOf(testing::Gt(-0.01f), testing::Lt(4)));
        const Vec2 offset = PlaceOf(agent) - Vec2(0, 4);
        // Numbers the quadrant around the hero from 0 to 3: right and beyond him is 1 + 2 = 3.
        // Only agents close to him count, and all four quadrants must be taken.
        if (GapToHero(agent) < 0.4f) sides.insert((offset.x > 0) + 2 * (offset.y > 0));
        for (const auto& other : chasers) {
            if (other == agent) continue;
            // Neighbours may overlap by up to a fifth of their summed radii: two of 0.35 must stay
            // more than 0.56 apart.
            EXPECT_GT(glm::distance(PlaceOf(agent), PlaceOf(other)), 0.8f * (agent->radius + other->radius));
        }
    }
    EXPECT_EQ(sides.size(), 4u);
    EXPECT_EQ(hero->Position(), Vec3(0, 0, 4));
}

TEST_F(Chase, AStoppedAgentKeepsItsPoseAndADeadOneIsWalkedOver) {
    const auto standing = AddAgent({0, -4}, 1);
    standing->GetObject()->SetRotation(Euler({0, 90, 0}));
    const auto walker = AddChaser({0, -8});
    // The radii add up to 1.5, so this lets the walker press in by less than 0.2 as it goes round.
    Play(3.5f, [&] { ASSERT_GT(glm::distance(PlaceOf(walker), PlaceOf(standing)), 1.3f); });
    EXPECT_LT(GapToHero(walker), 0.1f);
    EXPECT_EQ(PlaceOf(standing), Vec2(0, -4));
    EXPECT_NEAR(standing->GetObject()->Forward().x, 1, 1e-5f);

    standing->isSolid = false;
    walker->Stop();
    walker->GetObject()->SetPosition({0, 0, -8});
    // The standing agent is still in the way at x = 0. Keeping to that line shows that the walker
    // goes over it, not round it.
    Play(2.5f, [&] { ASSERT_NEAR(PlaceOf(walker).x, 0, 0.01f); });
    EXPECT_LT(GapToHero(walker), 0.1f);
}

TEST_F(Chase, TheHeroShouldersAgentsAsideAndOnlyFirmOnesSlowHim) {
    const auto agent = AddAgent({0, 1.5f}, 1);
    // Returns how far the hero gets in one second at a speed of 4. He starts touching the agent,
    // 1.5 apart with radii of 0.5 and 1, and the second call goes on from where the first ended. A
    // firmness of 0.75 leaves a quarter of the way: 4 * 0.25 = 1.
    const auto distanceWalked = [&](float firmness) {
        agent->firmness = firmness;
        const float start = hero->Position().z;
        hero->Find<Rigidbody>()->velocity = {0, 0, 4};
        Play(1, [&] { ASSERT_GT(GapToHero(agent), -0.01f); });
        return hero->Position().z - start;
    };
    EXPECT_NEAR(distanceWalked(0), 4, 0.01f);
    EXPECT_NEAR(distanceWalked(0.75f), 1, 0.1f);
}

TEST_F(Chase, BlockedStartsAndTargetsAndShutDoorsAreCopedWith) {
    // Covers x from -11.9 to -9.9, so the agent placed at -11.3 starts inside it. The hero at z =
    // 7.2 is likewise inside the next crate, which reaches 7.5.
    AddWall({-10.9f, 0}, {2, 2});
    AddWall({6, 6}, {3, 3});
    // Without this the body would be pushed out of the crate and the target would no longer be
    // blocked.
    hero->Find<Rigidbody>()->constraints = Constraints::FreezeAll;
    hero->SetPosition({6, 0, 7.2f});
    Frames();
    const auto agent = AddChaser({-11.3f, 0});
    agent->SetDestination(hero->Position());
    // Run without Play, whose wall check would fail while the agent is still getting out of the
    // crate.
    Frames(6);
    frameSeconds = 0.1f;
    Play(8);
    EXPECT_LT(GapToHero(agent), 0.4f);

    // At 0.1 seconds a frame this is a step of up to 3 units, far more than the 0.1 thickness of
    // the door added below.
    agent->speed = 30;
    // Outside the room, so the agent can only come as near as the wall lets it.
    hero->SetPosition({20, 0, 0});
    Play(3);
    EXPECT_GT(PlaceOf(agent).x, 11);

    AddWall({9, 0}, {0.1f, 24});
    hero->SetPosition({0, 0, 0});
    Play(2);
    EXPECT_GT(PlaceOf(agent).x, 9) << "the door shut after the last scan";
}

TEST_F(Chase, TheChaseGoesOnWhileTheLocationTurnsAndIsScanned) {
    AddWall({8, 4}, {4, 1});
    // Outside the room on the z axis. The quarter turn brings it to (26, 0, 0), where the last
    // checks look for it.
    AddWall({0, 26}, {1, 1});
    hero->SetPosition({8, 0, 8});
    const auto agent = AddChaser({8.2f, 1});
    // Turns 3 degrees a frame and stops at 90 after 30 frames. The scan comes at 45, in frame 15,
    // so the graph must be right both when scanned askew and when turned on afterwards.
    Run::Current().AddPass(Phase::Tweens, [this, degrees = 0.0f]() mutable {
        degrees = std::min(degrees + 3, 90.0f);
        location->SetLocalRotation(Euler({0, degrees, 0}));
        if (degrees == 45) Pathfinder::Active()->Scan();
    });
    Play(3);
    EXPECT_LT(GapToHero(agent), 0.1f);
    EXPECT_FALSE(graph->IsWalkable({26, 0, 0}));
    EXPECT_TRUE(graph->IsWalkable({26, 0, 1.3f}));
    EXPECT_TRUE(graph->IsWalkable({26, 0, -1.3f}));
}

TEST_F(Chase, ARegionUpdateSeesOnlyWhatIsNearItsBox) {
    // Nothing has been scanned before the first frame, so even the free centre is not walkable.
    EXPECT_FALSE(graph->IsWalkable({0, 0, 0}));
    Frames();
    const auto near = AddWall({5, 5}, {1, 1});
    AddWall({-5, -5}, {1, 1});
    // Only the first crate's bounds are queued, so the second, though just as solid, must stay
    // unknown to the graph.
    Pathfinder::Active()->QueueUpdate(near->Find<Collider>()->WorldBounds());
    Frames();
    EXPECT_FALSE(graph->IsWalkable({5, 0, 5}));
    EXPECT_TRUE(graph->IsWalkable({-5, 0, -5}));
    // The graph ends 28 from the centre, and a place beyond it counts as blocked.
    EXPECT_FALSE(graph->IsWalkable({40, 0, 0}));
}

}  // namespace
}  // namespace Engine
