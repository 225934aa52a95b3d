/*
 * Ends levels by completing or failing them and checks the popup that opens, the gems paid and the
 * scene that loads after the claim. One helper does the checking and claiming, and leaves a fresh
 * level ready for the next ending.
 */
#include "game/banners/EndLevelPopUp.h"

#include "engine/audio/AudioSource.h"
#include "tests/support/QuietLevelTest.h"

namespace Testing {
namespace {

class EndLevelPopUpTest : public QuietLevelTest {
protected:
    /// Checks the popup that has just opened, and claims it with an impatient double tap.
    template <class PopUp>
    void ExpectAndClaim(const std::string& level, int reward, int gemsAfter) {
        // The gems are paid when the popup opens, not by the claim, so the total must be the same
        // here and after the reload.
        EXPECT_EQ(Gems(), gemsAfter);
        Seconds(0.5f);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(PartOf<PopUp>("Jingle")->template Find<AudioSource>()->IsPlaying());
        EXPECT_EQ(TextOf(PartOf<PopUp>("LevelNumber")), level);
        EXPECT_EQ(TextOf(PartOf<PopUp>("Reward")), std::to_string(reward));

        Tap(PartOf<PopUp>("Claim"));
        Tap(PartOf<PopUp>("Claim"));
        AwaitLoadedScene();
        EXPECT_FALSE(The<LevelManager>()->isCompleted());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Gems(), gemsAfter);
    }
};

TEST_F(EndLevelPopUpTest, EachShowsTheLevelJustPlayedPaysOnceAndReloads) {
    The<LevelManager>()->CompleteLevel();
    // A level that is already completed cannot fail as well: the popup is still the one for
    // completion.
    The<LevelManager>()->FailLevel();
    ExpectAndClaim<CompleteLevelPopUp>("1", CompleteReward, CompleteReward);
    The<LevelManager>()->FailLevel();
    // Completing level 1 leads to level 2, and failing level 2 leads back to it.
    ExpectAndClaim<FailLevelPopUp>("2", FailReward, CompleteReward + FailReward);
    The<LevelManager>()->CompleteLevel();
    ExpectAndClaim<CompleteLevelPopUp>("2", CompleteReward, 2 * CompleteReward + FailReward);
}

TEST_F(EndLevelPopUpTest, ItCanBeClaimedOverEveryOtherPopup) {
    for (const auto& popup : All<BasePopup>()) {
        if (!popup.As<EndLevelPopUp>()) popup->ShowInternal();
    }
    The<LevelManager>()->FailLevel();
    ExpectAndClaim<FailLevelPopUp>("1", FailReward, FailReward);
}

}  // namespace
}  // namespace Testing
