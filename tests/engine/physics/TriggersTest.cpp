/*
 * Checks which enter and exit events colliders send, to whom and in what order. The fixture spawns
 * named objects that each carry a log component, and a test moves or switches them, runs a frame
 * and reads one object's log. Events an object is not asked for stay in its log until it is read.
 * Layers decide which pairs meet, so the helpers place enemies, bullets and ranges on different
 * ones.
 */
#include "engine/physics/Collider.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchLog : public Component {
public:
    // The event is stored before the hook runs, so it is kept even when the hook throws or
    // switches the object off.
    void OnTriggerEnter(Collider& other) override {
        _events.push_back("+" + other.GetObject()->name);
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { _events.push_back("-" + other.GetObject()->name); }

    // Empties the log, so the next call returns only what came after this one.
    std::vector<std::string> Take() { return std::exchange(_events, {}); }

    std::function<void()> onEnter;

private:
    std::vector<std::string> _events;
};
// Needed so that the scene text in Add can name the component.
REGISTER_TYPE(TouchLog);

class TriggerEvents : public Testing::RunTest {
protected:
    TriggerEvents() { LoadScene("name: Scene"); }

    // Doubled braces are literal ones in the format string. The collider is pasted in as text, so
    // its layer and size are written at the call.
    Ref<SceneObject> Add(std::string_view name, Vec3 position, std::string_view collider) {
        return Spawn(fmt::format("{{name: {}, position: [{}, {}, {}], components: [TouchLog, {}]}}", name, position.x,
                                 position.y, position.z, collider));
    }
    Ref<SceneObject> AddEnemy(std::string_view name, float z) {
        return Add(name, {0, 0, z}, "CapsuleCollider: {layer: Enemy, radius: 0.35}");
    }
    Ref<SceneObject> AddBullet() {
        return Add("Shot", {}, "SphereCollider: {layer: Projectile, isTrigger: true, radius: 0.1}");
    }
    Ref<SceneObject> AddRange() {
        return Add("Range", {}, "SphereCollider: {layer: WeaponRange, isTrigger: true, radius: 5}");
    }
    std::vector<std::string> NextEvents(Ref<SceneObject> object) {
        Frames();
        return object->Find<TouchLog>()->Take();
    }
};

TEST_F(TriggerEvents, BothSidesHearOfLayersThatMeet) {
    const auto magnet = Add("Magnet", {}, "SphereCollider: {layer: Magnet, isTrigger: true, radius: 3}");
    const auto coin = Add("Coin", {2, 0, 0}, "BoxCollider: {layer: Pickup, isTrigger: true}");
    const auto enemy = AddEnemy("Imp", 0);
    // A disabled component still hears of triggers: the coin's log below holds both events.
    coin->Find<TouchLog>()->SetEnabled(false);
    EXPECT_THAT(NextEvents(magnet), ElementsAre("+Coin"));
    coin->SetPosition({4, 0, 0});
    // Nobody read the coin's log after the first frame, so the enter is still in it.
    EXPECT_THAT(NextEvents(coin), ElementsAre("+Magnet", "-Magnet"));
    // The enemy stands inside the magnet's sphere, but their layers do not meet.
    EXPECT_THAT(NextEvents(enemy), IsEmpty());
}

TEST_F(TriggerEvents, SwitchingOffIsSilentAndSwitchingOnEntersAgain) {
    const auto range = AddRange();
    const auto imp = AddEnemy("Imp", 2);
    EXPECT_THAT(NextEvents(range), ElementsAre("+Imp"));
    // Off and on within one frame gives a second enter with no exit between. Destroying the object
    // below gives no exit either.
    imp->SetActive(false);
    imp->SetActive(true);
    EXPECT_THAT(NextEvents(range), ElementsAre("+Imp"));
    Destroy(imp);
    Frames();
    EXPECT_THAT(NextEvents(range), IsEmpty());
}

TEST_F(TriggerEvents, RadiusScaleAndParentsCount) {
    const auto range = AddRange();
    AddEnemy("Near", 2);
    const auto far = AddEnemy("Far", 7);
    EXPECT_THAT(NextEvents(range), ElementsAre("+Near"));
    range->Find<SphereCollider>()->SetRadius(7);
    EXPECT_THAT(NextEvents(range), ElementsAre("+Far"));
    // A scale of zero leaves the sphere nothing to reach with, so both enemies are left in one
    // frame.
    range->SetLocalScale(0);
    EXPECT_THAT(NextEvents(range), ElementsAre("-Near", "-Far"));

    const auto location = SceneObject::Create("Location");
    far->SetParent(location);
    const auto zone = Add("Zone", {7, 0, 0}, "BoxCollider: {isTrigger: true}");
    // Flattens the box to no height, and it must still touch. The parent's quarter turn carries
    // Far from (0, 0, 7) to (7, 0, 0), into the zone.
    zone->SetLocalScale({1, 0, 1});
    location->SetLocalRotation(Euler({0, 90, 0}));
    EXPECT_THAT(NextEvents(zone), ElementsAre("+Far"));
}

TEST_F(TriggerEvents, TurnedBoxesTouchByTheirShapeAndNotTheirBounds) {
    const auto beam = Add("Beam", {}, "BoxCollider: {isTrigger: true, size: [0.2, 1, 10]}");
    // The beam now lies along x = z. The shapes at (2, 0, 2.5) are about 0.35 off that line. Those
    // at (-2, 0, 2) are 2.8 off it, yet inside the beam's bounds, which reach about 3.6 each way.
    beam->SetRotation(Euler({0, 45, 0}));
    for (const std::string shape : {"Box", "Sphere", "Capsule"}) {
        Add(shape, {2, 0, 2.5f}, shape + "Collider");
        Add("Beside", {-2, 0, 2}, shape + "Collider");
    }
    EXPECT_THAT(NextEvents(beam), ElementsAre("+Box", "+Sphere", "+Capsule"));
}

TEST_F(TriggerEvents, AFastBulletMeetsEveryEnemyOnceAndInOrder) {
    AddEnemy("C", 9);
    AddEnemy("A", 1);
    AddEnemy("B", 8);
    for (const float rate : {20.0f, 60.0f, 144.0f}) {
        frameSeconds = 1 / rate;
        const auto bullet = AddBullet();
        for (int frame = 0; frame < 8; ++frame) {
            // A step is 15 units at 20 frames a second, 5 at 60 and about 2 at 144. The slowest
            // rate passes all three enemies in one step, so the order must come from the path and
            // not from the order they were added in.
            bullet->SetPosition(bullet->Position() + Axis::Forward * 300.0f * frameSeconds);
            Frames();
        }
        auto events = NextEvents(bullet);
        // Exits are dropped because their place among the enters depends on the frame rate.
        std::erase_if(events, [](const std::string& event) { return event[0] == '-'; });
        EXPECT_THAT(events, ElementsAre("+A", "+B", "+C")) << rate;
    }
}

TEST_F(TriggerEvents, ASpentBulletHitsNothingMoreAndIsNotSweptBackToTheMuzzle) {
    AddEnemy("B", 6);
    AddEnemy("A", 3);
    const auto bullet = AddBullet();
    // The move from 0 to 10 crosses both enemies, and A at 3 comes first although B was added
    // before it. Switching off there must cancel the hit on B.
    bullet->Find<TouchLog>()->onEnter = [&] { bullet->SetActive(false); };
    bullet->SetPosition({0, 0, 10});
    EXPECT_THAT(NextEvents(bullet), ElementsAre("+A"));
    bullet->SetActive(true);
    // The bullet was last at z = 10. Sweeping from there would hit both enemies again.
    bullet->SetPosition({0, 0, 0});
    EXPECT_THAT(NextEvents(bullet), IsEmpty());
}

TEST_F(TriggerEvents, AHookThatThrowsDoesNotStopTheOthers) {
    const auto range = AddRange();
    range->Find<TouchLog>()->onEnter = [] { throw std::runtime_error("broken"); };
    // The range's hook throws, but the enemy must still get its own enter. The error is collected
    // once instead of ending the frame.
    EXPECT_THAT(NextEvents(AddEnemy("Imp", 1)), ElementsAre("+Range"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TriggerEvents, AnUnknownLayerIsRefused) {
    EXPECT_THROW(Add("Odd", {}, "BoxCollider: {layer: Walls}"), DataError);
}

}  // namespace
}  // namespace Engine
