/*
 * Runs components that set animator parameters or follow a bone, and reads the parameters and
 * poses back. The appliers are spawned beneath the object that holds the AnimatorLinker and find
 * it by searching upwards, while the Animator itself sits on the child Figure. Parameters keep
 * their values between the steps of a test, so a later reading can depend on an earlier one.
 */
#include "framework/animation/RandomBoolAnimationApplier.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

class Appliers : public Testing::RunTest {
protected:
    Appliers() {
        LoadScene(R"(
            components: [AnimatorLinker]
            children:
              - name: Figure
                components:
                  - Animator:
                      controller:
                        floats: {Speed: 0}
                        ints: {Pose: 0}
                        bools: {A: false, B: false, C: false}
                        triggers: [Hit]
                        layers: [{start: Idle, states: {Idle: {}}}])");
    }

    // The result has to be spawned somewhere below the linker, as Add does, because
    // getLinkerFromParent looks for it among the parents.
    static std::string Applier(const std::string& fields) {
        return "components: [ReversibleAnimationApplier: {getLinkerFromParent: true, " + fields + "}]";
    }

    Ref<SceneObject> Add(const std::string& yaml) { return Spawn(yaml, The<AnimatorLinker>()->GetObject()); }
    static float Parameter(std::string_view name) { return The<Animator>()->Parameter(name); }
};

TEST_F(Appliers, SetTheFirstKindThatIsMarkedAndTakeBackOnlyAnUnambiguousOne) {
    const std::tuple<const char*, float, float> cases[] = {
        {"animation: Hit", 1, 1},
        {"animation: Speed, float: true, applyFloatValue: 0.5, reversedFloatValue: 2", 0.5f, 0.5f},
        {"animation: Speed, float: true, trigger: false, applyFloatValue: 1.5, reversedFloatValue: 2", 1.5f, 2},
        {"animation: Pose, int: true, trigger: false, applyIntValue: 3, reversedIntValue: -1", 3, -1},
        {"animation: A, bool: true, trigger: false, applyBoolValue: false", 0, 1}};
    // An applier is marked as a trigger unless told otherwise. The second case is therefore both
    // float and trigger: Apply sets the float to 0.5, but Revert leaves it there, because two
    // kinds are marked. With trigger off, the third case goes back to 2. A trigger alone is not
    // taken back either. In the last case A is already 0, so only the step to 1 on Revert shows a
    // change.
    for (const auto& [fields, applied, reverted] : cases) {
        const auto applier = Add(Applier(fields))->Find<ReversibleAnimationApplier>();
        applier->Apply();
        EXPECT_EQ(Parameter(applier->animationName()), applied) << fields;
        applier->Revert();
        EXPECT_EQ(Parameter(applier->animationName()), reverted) << fields;
    }
}

TEST_F(Appliers, AParameterThatTheAnimatorLacksIsRefused) {
    const auto applier = Add(Applier("animation: Dance"))->Find<AnimationApplier>();
    // Spawning accepts the unknown name; it is Check that refuses it and names it in the error.
    EXPECT_THAT([&] { applier->Check(Checker(DataFiles::OriginOf("figure"))); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Dance")));
}

TEST_F(Appliers, RandomPosesComeOneAtATimeAndEachHasItsTurn) {
    std::string yaml = "{components: [RandomBoolAnimationApplier: {animations: [./A, ./B, ./C]}], children: [";
    for (const std::string name : {"A", "B", "C"})
        yaml += "{name: " + name + ", " + Applier("animation: " + name) + "},";
    const auto poses = Add(yaml + "]}")->Find<RandomBoolAnimationApplier>();
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::string seen;
        for (int i = 0; i < 3; ++i) {
            poses->Apply();
            // The second Apply without a Revert must neither add a pose nor use up a turn. A pose
            // on top of another would put a fourth letter into seen, which must hold A, B and C
            // once per cycle in whatever order.
            poses->Apply();
            for (const char* name : {"A", "B", "C"}) seen += Parameter(name) > 0 ? name : "";
            poses->Revert();
        }
        EXPECT_THAT(seen, testing::UnorderedElementsAre('A', 'B', 'C'));
    }
}

TEST_F(Appliers, BoneLinkersFollowTheBoneWithOrWithoutItsRotation) {
    LoadScene(R"(
        components: [AnimatorLinker, Animator: {controller: {layers: [{start: Idle, states: {Idle: {}}}]}}]
        children:
          - {name: Head, position: [0, 2, 0], rotation: [0, 90, 0]}
          - {name: Hat, components: [BoneLinker: {animatorLinker: .., boneToLink: Head}]}
          - {name: Halo, components: [BoneLinkerWithoutRotation: {animatorLinker: .., boneToLink: Head}]})");
    Frames();
    // Hat and Halo are siblings of Head, so they reach its height of 2 through their linkers and
    // not through the hierarchy. A turn of 90 degrees points Forward along x, which Hat copies and
    // Halo does not.
    EXPECT_EQ(Named("Hat")->Position(), Vec3(0, 2, 0));
    EXPECT_EQ(Named("Halo")->Position(), Vec3(0, 2, 0));
    EXPECT_NEAR(Named("Hat")->Forward().x, 1, 1e-5f);
    EXPECT_EQ(Named("Halo")->Forward(), Axis::Forward);
}

}  // namespace
}  // namespace Vormex
