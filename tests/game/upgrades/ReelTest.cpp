/*
 * Runs an UpgradeRollView2D alone in a small scene and checks its scrolling through cell heights,
 * blur and a stop count. The fixture takes the five cells once, in their starting order, and the
 * tests follow them by index while the strip moves them. Spin starts a turn and counts its
 * completion in stops, which the tests compare at chosen times.
 */
#include "game/upgrades/UpgradeRollView2D.h"
#include "tests/support/RunTest.h"

namespace GameCore {
namespace {

using testing::ElementsAre;

class Reel : public Testing::RunTest {
protected:
    Reel() {
        LoadScene(R"(
            bind: [InjectStarter]
            components:
              - InjectStarter
              - UpgradeRollView2D:
                  {slotPointsPool: {template: templates/upgrades/reel_cell, parent: .}, pointsCount: 5, yOffset: 100})");
        reel = The<UpgradeRollView2D>();
        cells = reel->slotPoints();
        Frames(3);
    }

    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const auto& cell : reel->slotPoints()) heights.push_back(cell->GetObject()->LocalPosition().y);
        return heights;
    }
    float Blur() const { return cells[0]->image()->material->floats.at("_BlurStrength"); }

    /// Over 13 cells and then 4.
    void Spin() {
        reel->Rotate(0.75f, 0.5f, [this] { ++stops; });
    }

    Ref<UpgradeRollView2D> reel;
    std::vector<Ref<UpgradeRollPointView>> cells;
    int stops = 0;
};

TEST_F(Reel, ScrollsDownBlurredThenSharpensAndStopsOnItsTarget) {
    const auto target = Run::Get<Assets>().Load<SelectableUpgradeConfig>("configs/upgrades/epic#wildfire");
    reel->SetTargetToRotateTo(target, target->icon);
    Spin();
    EXPECT_EQ(cells[2]->image()->sprite, target->icon);
    Seconds(0.25f);
    // The first phase is linear: 13 cells of 100 take 0.75 s, so a third of that time moves cell 4
    // from 400 down by 433.3, to about -33.3.
    EXPECT_NEAR(Heights()[4], 400 - 1300 / 3.0, 0.1);
    const float fullBlur = Blur();
    EXPECT_GT(fullBlur, 0);
    const Ref<Material> material = cells[0]->image()->material;
    EXPECT_NE(material, cells[1]->image()->material);

    Seconds(0.75f);
    EXPECT_THAT(Blur(), testing::AllOf(testing::Gt(0), testing::Lt(fullBlur)));
    EXPECT_EQ(stops, 0);
    Seconds(0.3f);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Blur(), 0);
    EXPECT_EQ(cells[0]->image()->material, material);
    // 17 cells down is 1700, and the strip repeats every 500: cell 2 goes from 200 to -1500, which
    // wraps to 0, where the target has to land.
    EXPECT_THAT(Heights(), ElementsAre(300, -100, 0, 100, 200));
    EXPECT_THAT(reel->GetVisibleSlotPoints(4), ElementsAre(cells[2], cells[3], cells[4], cells[0]));

    Spin();
    EXPECT_FALSE(cells[4]->image()->IsEnabled()) << "the target holds for one spin";
}

TEST_F(Reel, DoesNotDriftOverManySpinsOnUnevenFrames) {
    for (int spin = 1; spin <= 501; ++spin) {
        frameSeconds = Random::Range(0.01f, 0.1f);
        Spin();
        ASSERT_TRUE(RunUntil([&] { return stops == spin; }));
    }
    // A spin shifts the strip by 17 mod 5 = 2 places, so 500 spins come full circle and the 501st
    // leaves the heights of a single spin.
    EXPECT_THAT(Heights(), ElementsAre(300, -100, 0, 100, 200));
}

TEST_F(Reel, AKilledSpinNeverReportsAndLeavesTheStripAsNew) {
    Spin();
    Seconds(0.4f);
    reel->KillRotation();
    // Outlasts the 1.25 s a spin takes, so a late callback would show up in stops.
    Seconds(2);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(Blur(), 0);
    EXPECT_THAT(Heights(), ElementsAre(0, 100, 200, 300, 400));
}

}  // namespace
}  // namespace GameCore
