#include "game/Game.h"
#include "tests/support/GameTest.h"

namespace GameCore {
namespace {

using StartupCheck = Testing::GameTest;

/// Data of the roll, the talents, the menu and the cheats that the game could not live with ends the launch.
TEST_F(StartupCheck, RefusesDataThatTheRollTheTalentsOrTheCheatsCannotWorkWith) {
    const char* const talent = "type: TalentConfig, title: T, icon: sprites/icons/star.svg, actions: []";
    const struct {
        std::string file, text, complaint;
    } cases[] = {
        {"configs/upgrades/offered", "{type: SelectableUpgradeConfigsGroup, items: [configs/upgrades/epic#wildfire]}",
         "Fine"},
        {"Settings/TalentsSettings", "{type: TalentsSettings, talentsGroup: configs/talents/all, drawPrices: []}",
         "drawPrices"},
        {"bad", fmt::format("{{{}, id: mute, descriptions: []}}", talent), "descriptions"},
        {"bad", "{type: TalentsGroup, items: [bad_talents#a, bad_talents#b]}", "two talents have the id \"twin\""},
        {"templates/upgrades/reel_cell",
         R"({components: [Image, UpgradeRollPointView: {image: ., imageBlink: .}], children: [{name: Reel,
             components: [UpgradeRollView2D: {pointsCount: 0, yOffset: 1, slotPointsPool: {template: ..}}]}]})",
         "pointsCount"},
        {"bad", "components: [Button, OpenCheatPanelPattern: {pattern: [], leftButton: ., rightButton: .}]", "pattern"},
        {"bad", R"(
            components:
              - TalentsSectionTutorial:
                  {overlay: $Dark, canvasComponent: $Target, handPointer: $Pointer, button: $Target, stopTime: true}
            children:
              - {name: Dark, template: templates/menu/tutorial_overlay}
              - {name: Target, template: templates/ui/button, components: [Canvas]}
              - {name: Pointer, template: templates/menu/tutorial_hand})",
         "would freeze the loading screen"},
    };
    for (const auto& [file, text, complaint] : cases) {
        SCOPED_TRACE(complaint);
        Restart();
        DataFiles& files = Run::Get<Assets>().Files();
        files.AddText("bad_talents",
                      fmt::format("{{{}, descriptions: [d], each: {{a: {{id: twin}}, b: {{id: twin}}}}}}", talent));
        files.AddText(file, text);
        EXPECT_THAT(&Launch, testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace GameCore
