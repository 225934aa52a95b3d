/*
 * Tests the animator on a small figure, driven by one controller written as text. Its first layer
 * blends idle and run by Speed and can pass to Attack or Die, and its second adds a flinch on top.
 * The fixture files the text under the name that the figure refers to, and its helpers spawn the
 * figure, measure how far the body is from an expected place and collect the clip events. The
 * tests then step through frames and compare with values worked out from the keys.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Checker.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/RunTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes one letter for each clip event it receives, so that comparing a string checks both the
// number and the order of the calls.
class EventProbe : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("Step", [this] { calls += 's'; });
        fields.Operation("Blow", [this] { calls += 'b'; });
        fields.Operation("End", [this] { calls += 'e'; });
    }

    std::string calls;
};
REGISTER_TYPE(EventProbe);

// The run clip lasts only 0.06 seconds, so that a frame of 0.1 seconds spans more than a whole
// loop. The figure has no Tail, which flinch may move only because that part is marked optional.
constexpr const char* Controller = R"(
    type: AnimatorController
    floats: {Speed: 0, Pace: 1}
    bools: {Dead: false}
    triggers: [Attack, Hit]
    clips:
      idle: {loop: true, parts: {Body: {scale: {0: 1, 0.5: 2}}}}
      run: {length: 0.06, loop: true, parts: {Body: {position: [0, 0, 4]}}, events: {0: Step}}
      attack: {parts: {Arm: {rotation: {0: 0, 1: [0, 360, 0]}, curve: Linear}}, events: {0.5: Blow, 1: End}}
      die: {parts: {Body: {position: [0, -1, 0], alpha: {0: 1, 1: 0}}, Arm: {active: {0: true, 0.5: false}}}}
      flinch: {length: 0.2, parts: {Body: {position: [0, 0, -1]}, Tail: {scale: 2, optional: true}}}
    layers:
      - start: Move
        states:
          Move: {blend: Speed, clip: {0: idle, 1: run}, speedParameter: Pace}
          Attack: {clip: attack}
          Die: {clip: die}
        transitions:
          - {to: Die, when: Dead, fade: 0.5}
          - {from: [Move], to: Attack, when: Attack and not Dead and Speed < 2, fade: 0}
          - {from: [Attack], to: Move, exitTime: 0.9}
      - additive: true
        start: Calm
        states: {Calm: {}, Flinch: {clip: flinch}}
        transitions: [{to: Flinch, when: Hit, fade: 0}, {from: [Flinch], to: Calm, exitTime: 1, fade: 0}])";

class Animators : public Testing::RunTest {
protected:
    // The text has to be there before a figure is spawned, since the figure names it as its
    // controller.
    Animators() { Run::Get<Assets>().Files().AddText("figure", Controller); }

    static std::string Figure(const std::string& fields) {
        return R"(
            name: Figure
            components: [EventProbe, Animator: {controller: figure, )" +
               fields + R"(}]
            children: [{name: Body, position: [0, 1, 0], components: [CanvasGroup], children: [{name: Arm}]}])";
    }
    Ref<Animator> Add(const std::string& fields = "") { return Spawn(Figure(fields))->Find<Animator>(); }
    static float BodyOff(Vec3 expected) { return Distance(Named("Body")->LocalPosition(), expected); }
    // Reading also empties the record, so each check sees only the events since the one before.
    static std::string Calls() { return std::exchange(The<EventProbe>()->calls, {}); }
};

TEST_F(Animators, LoopSmoothlyThroughTheKeysAndBackToTheFirst) {
    Add();
    frameSeconds = 0.025f;
    // Five frames are 0.125 seconds, a quarter of the way between the keys at 0 and 0.5. Smoothed,
    // that is 3 * 0.0625 - 2 * 0.015625 = 0.15625, hence a scale of 1.15625. After the key at 0.5
    // the scale returns to the first key by 1 second, where the loop begins again.
    for (const float scale : {1.15625f, 1.5f, 1.84375f, 2.0f, 1.84375f, 1.5f, 1.15625f, 1.0f, 1.15625f}) {
        Frames(5);
        EXPECT_NEAR(Named("Body")->LocalScale().y, scale, 1e-3);
    }
}

TEST_F(Animators, BlendClipsAndAddLayersOnTheRestPose) {
    const Ref<Animator> animator = Add();
    // Half of run's offset of 4 is added to the rest position (0, 1, 0), which gives a z of 2. The
    // flinch then takes 1 off that, until its 0.2 seconds are over.
    animator->SetFloat("Speed", 0.5f);
    Frames();
    EXPECT_LT(BodyOff({0, 1, 2}), 1e-4);
    animator->SetTrigger("Hit");
    Frames();
    EXPECT_LT(BodyOff({0, 1, 1}), 1e-4);
    // Taking the transition uses the trigger up.
    EXPECT_EQ(animator->Parameter("Hit"), 0);
    Seconds(0.3f);
    EXPECT_LT(BodyOff({0, 1, 2}), 1e-4);
}

TEST_F(Animators, CallEveryEventAtAnyFrameRateAlsoBackwards) {
    const Ref<Animator> animator = Add();
    for (const float seconds : {0.1f, 0.005f}) {
        frameSeconds = seconds;
        animator->SetFloat("Speed", 1);
        Frames(RoundToInt(1 / seconds));
        // Step sits at the start of a loop of 0.06 seconds, so in one second it is called at 0,
        // 0.06 and so on up to 0.96, which makes 17 calls, whether in 10 frames or in 200.
        EXPECT_EQ(Calls(), std::string(17, 's'));
        animator->SetFloat("Pace", -1);
        Frames(RoundToInt(0.5 / seconds));
        // Running back from 1 to 0.5 seconds passes the loop starts from 0.96 down to 0.54, which
        // are 8.
        EXPECT_EQ(Calls(), std::string(8, 's'));
        animator->SetFloat("Speed", 0);
        animator->SetTrigger("Attack");
        Seconds(2);
        // End lies at 1, after the exit at 0.9, so it must still be heard while the attack fades
        // out. With Speed at 0, run adds no steps.
        EXPECT_EQ(Calls(), "be");
        // Switching off and on starts the animator afresh, so the second frame rate begins like
        // the first.
        animator->SetEnabled(false);
        animator->SetEnabled(true);
    }
}

TEST_F(Animators, FadeFromAnyStateOnceAndDropTheInterruptedClipsEvents) {
    const Ref<Animator> animator = Add();
    animator->SetTrigger("Attack");
    // Fifteen frames are a quarter of a second, in which the arm makes a quarter of its full turn
    // and points along x.
    Frames(15);
    EXPECT_NEAR(Named("Arm")->Forward().x, 1, 1e-3);
    animator->SetBool("Dead", true);
    Frames(15);
    // Another quarter of a second is half of the fade of 0.5, so the body has sunk by half of
    // die's offset of -1.
    EXPECT_LT(BodyOff({0, 0.5f, 0}), 1e-3);
    // Dead stays true all the while. If the transition were taken again from Die itself, the clip
    // would start over and not reach the keys checked below.
    Seconds(1);
    EXPECT_FALSE(Named("Arm")->IsActiveSelf());
    EXPECT_EQ(The<CanvasGroup>()->alpha, 0);
    // The attack was left at 0.25 and would have reached Blow at 0.5 during the fade, but an
    // interrupted clip calls nothing more.
    EXPECT_EQ(Calls(), "");
}

TEST_F(Animators, StartAfreshAfterDeactivationButKeepWhatIsSetMeanwhile) {
    const Ref<Animator> animator = Add();
    animator->SetBool("Dead", true);
    Frames();
    EXPECT_EQ(BodyOff({0, 0, 0}), 0) << "the first state is entered without a fade";
    Seconds(1);
    Named("Figure")->SetActive(false);
    // Deactivation puts back the rest pose, including the arm that die had switched off.
    EXPECT_EQ(BodyOff({0, 1, 0}), 0);
    EXPECT_TRUE(Named("Arm")->IsActiveSelf());
    animator->SetFloat("Speed", 1);
    Named("Figure")->SetActive(true);
    Frames();
    // Speed was set while the figure was inactive and counts, while Dead from before is forgotten:
    // otherwise the body would be in die's pose and not at run's z of 4.
    EXPECT_EQ(BodyOff({0, 1, 4}), 0);
}

TEST_F(Animators, TakeTheirOwnClipsBonesAndClock) {
    const Ref<Animator> animator = Add(R"(unscaledTime: true, bones: {Head: $Arm},
        clips: {idle: {parts: {Body: {position: {0: 0, 0.1: [3, 0, 0]}}, .: {position: 9}}}})");
    Time::SetScale(0);
    // Seven frames pass the last key at 0.1 seconds, which this idle holds because it does not
    // loop. The clock runs although the time scale is 0.
    Frames(7);
    EXPECT_EQ(BodyOff({3, 1, 0}), 0);
    // The clip also gives the figure itself a position of 9, which must not move it.
    EXPECT_EQ(Named("Figure")->Position(), Vec3(0));
    EXPECT_EQ(animator->Bone(HumanoidBone::Head), Named("Arm"));
    EXPECT_FALSE(animator->Bone(HumanoidBone::Hips));
    animator->SetBool("Flying", true);
    // Setting an unknown parameter reports one error and does not throw.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Animators, RefuseDataThatDoesNotFit) {
    Assets& assets = Run::Get<Assets>();
    const auto check = [&](const std::string& fields) {
        assets.TemplateFromText(Figure(fields))->Find<Animator>()->Check(Checker({}));
    };
    // These two must pass, so that the errors below can be put down to the fields added there. An
    // empty list of receivers is allowed, while a list in which none fits is refused.
    check("");
    check("receivers: []");
    const std::pair<std::string, std::string> faults[] = {
        {"clips: {idle: {parts: {Leg: {scale: 2}}}}", "moves \"Leg\""},
        {"clips: {idle: {parts: {Arm: {alpha: 0}}}}", "no CanvasGroup"},
        {"clips: {swim: {}}", "no state plays"},
        {"receivers: [$Arm]", "none of the receivers"},
        {"bones: {Tail: $Arm}", "not a bone"}};
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { check(fault.first); }, ThrowsMessage<DataError>(HasSubstr(fault.second)));
    }
    const std::pair<std::string, std::string> transitions[] = {{"{to: B, when: On}", "no state \"B\""},
                                                               {"{to: A, when: Off}", "no parameter \"Off\""},
                                                               {"{to: A, when: On >}", "expected conditions"},
                                                               {"{to: A}", "needs \"when\""}};
    for (const auto& fault : transitions) {
        // The transition under test goes into a controller that is otherwise valid, with one state
        // A and one parameter On. Here the reading of the text already throws, without a figure or
        // a call of Check.
        const std::string yaml =
            "{type: AnimatorController, bools: {On: false}, layers: [{start: A, states: {A: {}}, " +
            ("transitions: [" + fault.first + "]}]}");
        EXPECT_THAT([&] { assets.AssetFromText(yaml); }, ThrowsMessage<DataError>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace Engine
