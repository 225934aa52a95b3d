/*
 * Checks what the rank display shows and how its bar moves as the xp amount changes. The fixture
 * swaps in rank steps of 100, 200 and 300 before the level boots, and the tests then change the xp
 * model and read the labels and the slider back. The labels follow the xp at once, while the bar's
 * slide within a rank needs time to pass.
 */
#include "game/rank/RankController.h"
#include "game/rank/RankDisplay.h"
#include "game/rank/RankSettings.h"
#include "tests/support/QuietLevelTest.h"

namespace Testing {
namespace {

class RankTest : public QuietLevelTest {
protected:
    void SetUp() override {
        // The steps must be in place before the boot, since the level comes up with them.
        Run::Get<Assets>().Files().AddText("Settings/RankSettings",
                                           "{type: RankSettings, xpForRankList: [100, 200, 300]}");
        BootQuietLevel();
    }

    static Ref<XpCurrencyModel> Xp() { return Resolve<XpCurrencyModel>(); }
    static float Bar() { return The<RankDisplay>()->GetObject()->Find<Slider>()->Value(); }
    static std::string Shown() {
        return TextOf(PartOf<RankDisplay>("RankNumber")) + " " + TextOf(PartOf<RankDisplay>("Xp"));
    }
};

TEST_F(RankTest, StepsArePaidInTurnAndTheLastRepeats) {
    StartLevel();
    // 1250 pays 100, 200 and 300, then 300 twice more, which makes rank 5 with 50 left over. The
    // closing 150 is less than the xp before it, so the display must also step down.
    const std::pair<float, const char*> cases[] = {{99, "0 99/100"}, {100, "1 0/200"}, {299, "1 199/200"},
                                                   {300, "2 0/300"}, {900, "4 0/300"}, {1250, "5 50/300"},
                                                   {150, "1 50/200"}};
    for (const auto& [xp, shown] : cases) {
        Xp()->SetAmount(xp);
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(RankTest, TheBarSlidesUpAndSnapsBackAtARankUp) {
    StartLevel();
    const TheSignal<>& changed = Resolve<RankController>()->onRankChanged;
    Xp()->Earn(80);
    EXPECT_EQ(Bar(), 0);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Bar(), 0.8f);
    EXPECT_EQ(changed.dispatchCount(), 0);

    // 80 and 70 make 150: the first step takes 100, and 50 of 200 is a quarter. The second look
    // after 0.3 seconds proves that no slide was still running.
    Xp()->Earn(70);
    EXPECT_FLOAT_EQ(Bar(), 0.25f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Bar(), 0.25f);
    EXPECT_EQ(changed.dispatchCount(), 1);
}

TEST_F(RankTest, AStepListThatCouldNeverBePaidIsRefusedAtStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "xpForRankList"},
        {"[100, 0]", R"("xpForRankList[1]" of RankSettings must be at least 1)"},
        {"[0]", R"("xpForRankList[0]" of RankSettings must be at least 1)"},
        {"[100, -50, 300]", R"("xpForRankList[1]" of RankSettings must be at least 1)"},
    };
    for (const auto& [steps, complaint] : cases) {
        Restart();
        Run::Get<Assets>().Files().AddText("Settings/RankSettings",
                                           fmt::format("{{type: RankSettings, xpForRankList: {}}}", steps));
        EXPECT_THAT([] { Run::Get<Assets>().CheckAll(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)))
            << steps;
    }
}

TEST_F(RankTest, EveryLevelStartsWithoutXp) {
    Xp()->Earn(450);
    Restart();
    SetUp();
    EXPECT_EQ(Xp()->amount(), 0);
    EXPECT_EQ(Shown(), "0 0/100");
}

}  // namespace
}  // namespace Testing
