/*
 * Clicks a haptic toggle and checks that it silences the service and that this choice survives a
 * restart.
 */
#include "engine/device/Haptics.h"

#include "engine/ui/Button.h"
#include "framework/haptics/HapticService.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using HapticToggle = Testing::RunTest;

TEST_F(HapticToggle, SwitchesTheServiceAndIsRemembered) {
    const std::string scene = R"(
        components:
          - AssetInstallers: {installers: [{type: HapticServiceProjectInstaller}]}
          - Button
          - HapticChangeButton: {button: ., visualOn: ./Lit, visualOff: ./Dark}
        children: [{name: Lit}, {name: Dark}])";
    LoadScene(scene);
    Resolve<IHapticService>()->MediumImpact();
    The<Button>()->onClick.Raise();
    Resolve<IHapticService>()->Selection();
    // One entry is left by the impact before the click; the selection after it must add nothing.
    EXPECT_THAT(Run::Get<Haptics>().Recent(), testing::ElementsAre(5));

    Restart();
    // The same scene is built afresh, so the off state can't come from the old objects.
    LoadScene(scene);
    EXPECT_FALSE(Resolve<IHapticService>()->enabled());
    EXPECT_FALSE(Named("Lit")->IsActiveSelf());
    EXPECT_TRUE(Named("Dark")->IsActiveSelf());
}

}  // namespace
}  // namespace Vormex
