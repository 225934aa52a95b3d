/*
 * Checks tweens by running frames of a known length and comparing positions, scales and a string
 * of notes. Callbacks made by Note add one letter when they fire, so the final string tells both
 * which ones ran and in what order; a '?' marks one that must not run. At the default frame length
 * sixty frames make a second, and tests that depend on the frame rate set frameSeconds first. The
 * box is the usual target, while the listener owns sequences and delayed calls and also serves as
 * an identifier.
 */
#include "engine/tween/Tween.h"

#include "tests/support/RunTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Tweens : public Testing::RunTest {
protected:
    Tween::Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    Tween Sequence() { return Tween::Sequence(&listener); }
    Tween MoveX(float to, float seconds) { return Tween::LocalMoveAlong(box, 0, to, seconds).Ease(Ease::Linear); }
    float X() const { return box->LocalPosition().x; }

    Ref<SceneObject> box = SceneObject::Create("Box");
    std::string notes;
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Neighbouring samples, a thousandth apart, may differ by at most 0.02. The loop ends at
    // OutBounce, so an ease declared after it would not be sampled.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.02) << ease << " " << i;
        }
    }
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEaseOutOnInactiveObjects) {
    const Tween tween = Tween::LocalMove(box, {10, 0, 0}, 1).Delay(0.5f).OnComplete(Note('c')).OnKill(Note('k'));
    box->SetActive(false);
    Frames(20);
    // Twenty frames are a third of a second, still within the delay, so the tween must start from
    // 2. After sixty frames it is halfway, where the default ease has covered three quarters: 2 +
    // 8 * 0.75 = 8. A start read at creation would give 7.5.
    box->SetLocalPosition({2, 0, 0});
    Frames(40);
    EXPECT_NEAR(X(), 8, 1e-3);
    Frames(30);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "ck");
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(Tweens, StandStillInAPauseUnlessUnscaled) {
    Time::SetScale(0);
    Sequence().AppendCallback(Note('s'));
    Tween::DelayedCall(&listener, 0.1f, Note('u')).Unscaled();
    // An empty sequence completes at its first update, hence 'e' before the 'u' that waits 0.1 s.
    Sequence().Unscaled().OnComplete(Note('e'));
    Seconds(1);
    EXPECT_EQ(notes, "eu");
}

TEST_F(Tweens, AreDroppedSilentlyWithTheirTargetOwnerOrLink) {
    MoveX(1, 0.5f).OnComplete(Note('a')).OnKill(Note('b'));
    Tween::DelayedCall(box, 0.5f, Note('c'));
    Tween::DelayedCall(&listener, 0.5f, Note('d')).Link(box);
    // The move goes with the box, without its 'e', but the sequence belongs to the listener and
    // carries on to '!'.
    Sequence().Append(MoveX(1, 0.5f).OnComplete(Note('e'))).AppendCallback(Note('!'));
    auto owner = std::make_unique<Object>();
    // The owner dies inside the sequence's own first callback, so the sequence must stop before
    // 'f'.
    Tween::Sequence(owner.get()).AppendCallback([&] { owner.reset(); }).AppendCallback(Note('f'));
    Destroy(box);
    Seconds(1);
    EXPECT_EQ(notes, "!");
}

TEST_F(Tweens, KeepTheOrderOfASequenceWithinOneLongFrame) {
    frameSeconds = 0.1f;
    // One loop lasts 0.03 + 0.01 s, so both fit in a single frame of 0.1 s. The joined 'b' falls
    // at 0.01 s, before the move ends at 0.03 s, and 'd' is noted only if the move has already
    // reached 1.
    Sequence()
        .AppendCallback(Note('a'))
        .Append(MoveX(1, 0.03f).OnComplete(Note('c')))
        .Join(Sequence().AppendInterval(0.01f).AppendCallback(Note('b')))
        .AppendCallback([this] { notes += X() == 1 ? 'd' : '?'; })
        .AppendInterval(0.01f)
        .Loops(2)
        .OnComplete(Note('!'));
    Tween::DelayedCall(&listener, 0, Note('z'));
    Frames();
    EXPECT_EQ(notes, "abcdabcd!z");
}

TEST_F(Tweens, AddUpRelativePiecesInAnEasedSequence) {
    for (const float seconds : {0.1f, 1.0f / 144}) {
        frameSeconds = seconds;
        box->ResetLocalPose();
        // Twenty pieces of 0.05 s move by -3 and then step back by 1, which makes -40 in one
        // second. Halfway, OutQuad has covered 0.75 of the whole, hence -30. A frame of 0.1 s
        // passes several pieces at once, and none of their steps may be lost.
        const Tween pieces = Sequence().Ease(Ease::OutQuad);
        for (int i = 0; i < 20; ++i) {
            pieces.Append(MoveX(-3, 0.05f).Relative());
            pieces.AppendCallback([this] { box->SetLocalPosition({X() + 1, 0, 0}); });
        }
        Sequence().Join(pieces);
        Seconds(0.5f);
        EXPECT_NEAR(X(), -30, 1.5);
        Seconds(0.6f);
        EXPECT_EQ(X(), -40);
    }
}

TEST_F(Tweens, LoopAloneAndAsSequences) {
    const std::pair<LoopType, std::array<float, 3>> cases[] = {
        {LoopType::Restart, {1, 1, 4}}, {LoopType::Yoyo, {3, 1, 4}}, {LoopType::Incremental, {5, 9, 12}}};
    for (const auto& [type, expected] : cases) {
        for (const bool nested : {false, true}) {
            box->ResetLocalPose();
            const Tween tween =
                nested ? Sequence().Append(MoveX(2, 0.5f).Relative()).Append(MoveX(2, 0.5f).Relative()) : MoveX(4, 1);
            tween.Loops(3, type);
            // A quarter of a second in, so that the samples fall at 1.25, 2.25 and 3.25 s, away
            // from the loop ends. Yoyo is on its way back at 1.25 s and gives 4 - 1 = 3;
            // Incremental gives 4 + 1 = 5. By the last sample all three loops are over.
            Frames(15);
            for (const float x : expected) {
                Frames(60);
                EXPECT_NEAR(X(), x, 1e-3) << EnumName(type) << nested;
            }
            EXPECT_FALSE(tween.IsRunning());
        }
    }
}

TEST_F(Tweens, CallBackOncePerForwardLoopAndSurviveLoopsWithoutLength) {
    Sequence().AppendCallback(Note('a')).AppendInterval(0.1f).AppendCallback(Note('b')).Loops(4, LoopType::Yoyo);
    // Has no length, so finishing its endless loops within a frame is impossible; it must stay
    // running without blocking the update.
    const Tween endless = Sequence().Loops(Endless);
    Seconds(1);
    EXPECT_EQ(notes, "abab");
    EXPECT_TRUE(endless.IsRunning());
    endless.Complete();
    EXPECT_FALSE(endless.IsRunning());
}

TEST_F(Tweens, AreKilledByIdentifierOrTargetButNotInsideASequence) {
    const Tween outer = Sequence().Append(MoveX(5, 0.1f).Id(&listener));
    Tween::Scale(box, 2, 1).OnKill(Note('t')).OnComplete(Note('?'));
    const Tween killed = Sequence().Id(&listener).OnKill(Note('i'));
    // Reaches the sequence that carries this identifier, but neither the move inside outer, which
    // carries it too, nor outer itself, which merely has the listener as its owner.
    Tween::Kill(&listener);
    Tween::Kill(box);
    EXPECT_EQ(notes, "it");
    // Appending to a killed tween has no effect: the scale stays 1 and '?' is never noted.
    killed.Append(Tween::Scale(box, 3, 0.1f)).AppendCallback(Note('?'));
    outer.Complete();
    EXPECT_EQ(X(), 5);
    Seconds(1);
    EXPECT_EQ(box->LocalScale(), Vec3(1));
    EXPECT_EQ(notes, "it");
}

TEST_F(Tweens, MayBeKilledCompletedAndMadeInsideCallbacks) {
    const Tween first = Sequence();
    first.AppendCallback([=] { first.Complete(); }).AppendInterval(9).OnComplete(Note('a'));
    Sequence()
        .AppendCallback([this] {
            // Kills the sequence that is calling, hence 'b', and the delayed call below before its
            // turn. The hundred moves are made afterwards, so they live on and bring the box to 1.
            Tween::KillAll();
            for (int i = 0; i < 100; ++i) MoveX(1, 0.1f);
        })
        .AppendCallback(Note('?'))
        .OnKill(Note('b'));
    Tween::DelayedCall(&listener, 0, Note('?'));
    Seconds(0.2f);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(X(), 1);
}

TEST_F(Tweens, KeepThePaceOfAChainAtAnyFrameRate) {
    for (const float period : {0.13f, 0.03f}) {
        for (const int rate : {20, 144}) {
            int shots = 0;
            std::function<void()> fire = [&] {
                // The last callback of a sequence calls fire again, so by then that sequence must
                // no longer count as running, or the chain would break here.
                if (Tween::IsRunning(&listener)) return;
                Sequence().Id(&listener).AppendCallback([&] { ++shots; }).AppendInterval(period).AppendCallback(fire);
            };
            frameSeconds = 1.0f / rate;
            fire();
            Frames(10 * rate);
            // The callbacks refer to shots and fire, locals of this pass, so the chain has to end
            // before they do. At 20 frames a second a period of 0.03 s needs several shots in some
            // frames: rounding it up to a frame would give 200 instead of about 333.
            Tween::KillAll();
            EXPECT_NEAR(shots, 10 / period, 1) << period << " s at " << rate;
        }
    }
}

TEST_F(Tweens, LogWhatIsThrownAndGoOn) {
    Sequence().AppendCallback([] { throw std::runtime_error("callback"); }).AppendCallback(Note('a'));
    Tween::Value(&listener, 0, 1, 1, [](float) { throw std::runtime_error("setter"); });
    Tween::DelayedCall(&listener, 0, Note('b'));
    Frames(3);
    EXPECT_EQ(notes, "ab");
    // Exactly one error from the setter, although its tween was to last a second and three frames
    // have run.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("callback"), HasSubstr("setter")));
}

TEST_F(Tweens, JumpSpinAndSwingBackToRest) {
    Tween::Jump(box, {4, 0, 0}, 2, 1, 1).Ease(Ease::Linear);
    Tween::LocalRotate(box, {0, 360, 0}, 1, Turn::Full).Ease(Ease::Linear);
    Tween::PunchScale(box, Vec3(1), 1, 2);
    Frames(15);
    EXPECT_NEAR(box->LocalScale().x, 2, 1e-3);
    EXPECT_NEAR(box->Forward().x, 1, 1e-3);
    Frames(15);
    EXPECT_LT(Distance(box->Position(), {2, 2, 0}), 1e-3);
    Frames(30);
    Tween::ShakePosition(box, 0.5f, Vec3(1));
    // From a full turn, 270 degrees is nearest by going back 90, so Forward().x turns negative at
    // once.
    Tween::LocalRotate(box, {0, 270, 0}, 0.5f);
    Frames(2);
    EXPECT_NE(box->Position(), Vec3(4, 0, 0));
    EXPECT_LT(box->Forward().x, 0);
    Frames(30);
    EXPECT_EQ(box->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(box->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Engine
