/*
 * Samples the effect tweeners at chosen times and follows a sequence as it hands its effects to a
 * replica. The first test spawns a fresh effect for each row of a table and compares tint and
 * shine with the expected values. The second follows the replica's target through the turns, then
 * switches the sequence off in the middle of a tween.
 */
#include "game/menu/UIEffectPlayer.h"

#include "tests/support/RunTest.h"

namespace GameCore {
namespace {

using EffectTweeners = Testing::RunTest;

TEST_F(EffectTweeners, TintAndShineFollowTheirTimelines) {
    // Halfway through its time, the default ease has come three quarters of the way.
    struct Moment {
        const char* fields;
        float seconds;
        float tint;
        float shine;
    };
    // A pass takes one second, so with this delay 1.01 is about halfway and 1.51 is the end. The
    // delay holds back the shine only together with the tint: without colorFilter, the shine is
    // halfway at 0.51 despite a delay of 2.
    const char* const both = "delay: 0.5, colorFilter: true, translationFilter: true";
    // The tint rises in the first second and falls in the next, while the shine does the same one
    // second later. At 1.51 the tint is therefore back at 1 - 0.75 = 0.25 and the shine up at
    // 0.75.
    const char* const pingPong = "pingPong: true, colorFilter: true, translationFilter: true";
    // A loop starts over instead of swinging back: at 1.52 the second pass from 1 to 0.2 is
    // halfway, which gives 1 - 0.8 * 0.75 = 0.4. After the last loop the end value stays.
    const Moment moments[] = {
        {"delay: 0.5", 2, 0, 0},
        {both, 0.5f, 0, 0},
        {both, 1.01f, 0.75f, 0.75f},
        {both, 1.51f, 1, 1},
        {"delay: 2, translationFilter: true", 0.51f, 0, 0.75f},
        {pingPong, 0.51f, 0.75f, 0},
        {pingPong, 1.51f, 0.25f, 0.75f},
        {pingPong, 2.51f, 0, 0.25f},
        {"colorFilter: true, colorIntensityRange: [1, 0.2], looped: true, loops: 2", 1.52f, 0.4f, 0},
        {"colorFilter: true, looped: true, loops: 2", 2.53f, 1, 0},
    };
    // Around halfway the values move by about 0.01 in such a frame, which stays within the
    // tolerance of 0.015.
    frameSeconds = 0.01f;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(fmt::format("{} at {}", moment.fields, moment.seconds));
        const Ref<UIEffect> effect =
            Spawn(
                fmt::format("components: [UIEffect, CustomUIEffectTweener: {{playOnEnable: true, {}}}]", moment.fields))
                ->Find<UIEffect>();
        EXPECT_FALSE(effect->IsEnabled());
        Seconds(moment.seconds);
        EXPECT_TRUE(effect->IsEnabled());
        EXPECT_NEAR(effect->colorIntensity, moment.tint, 0.015);
        EXPECT_NEAR(effect->transitionRate, moment.shine, 0.015);
    }
}

TEST_F(EffectTweeners, ASequenceLendsItsEffectsInTurnUntilItIsSwitchedOff) {
    const Ref<SceneObject> root = Spawn(R"(
        components:
          - UIEffect
          - UIEffectPlayer: {effect: ., effectUsersParent: .}
          - UIEffectPlaySequence:
              player: .
              sequence:
                - {delay: 0.2, effect: ./A, tweener: ./A}
                - {delay: 0.3, effect: ./B, tweener: ./B}
                - {delay: 0.5, effect: ./A, tweener: ./A}
        children:
          - {name: A, components: [UIEffect, CustomUIEffectTweener]}
          - {name: B, components: [UIEffect, CustomUIEffectTweener: {colorFilter: true}]}
          - {name: User, active: false, components: [UIEffectUser]})");
    // The user's object is inactive, yet it must already have its replica, which starts out on the
    // player's own effect.
    const Ref<UIEffectReplica> replica = root->FindChild("User")->Find<UIEffectReplica>();
    ASSERT_TRUE(replica && replica->IsEnabled());
    EXPECT_EQ(replica->target, root->Find<UIEffect>());

    // Each delay counts from the turn before: 0.2, then 0.2 + 0.3 = 0.5, then 0.5 + 0.5 = 1.0.
    const std::pair<const char*, double> turns[] = {{"A", 0.2}, {"B", 0.5}, {"A", 1.0}};
    for (const auto& [name, seconds] : turns) {
        const Ref<UIEffect> effect = root->FindChild(name)->Find<UIEffect>();
        ASSERT_TRUE(RunUntil([&] { return replica->target == effect; }));
        EXPECT_NEAR(Time::Now(), seconds, 1.5 * frameSeconds);
    }

    const Ref<UIEffect> tinting = root->FindChild("B")->Find<UIEffect>();
    const float tint = tinting->colorIntensity;
    EXPECT_GT(tint, 0);
    // Started again, the sequence would lend B after 0.5 seconds. The wait of 0.7 would see that
    // turn, and B's tint, still on its way up, would have moved on.
    root->Find<UIEffectPlaySequence>()->Play();
    root->SetActive(false);
    Seconds(0.7f);
    EXPECT_EQ(tinting->colorIntensity, tint);
    EXPECT_NE(replica->target, tinting);
}

}  // namespace
}  // namespace GameCore
