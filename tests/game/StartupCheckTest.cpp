#include <fstream>
#include <sstream>

#include "engine/device/Folders.h"
#include "game/Game.h"
#include "tests/support/GameTest.h"

namespace GameCore {
namespace {

using StartupCheck = Testing::GameTest;

std::string ShippedText(const std::string& file) {
    std::ifstream stream(Run::Current().setup.assetsFolder / (file + ".yaml"));
    return (std::stringstream() << stream.rdbuf()).str();
}

/// The number of the first line that holds the words.
int LineOf(const std::string& text, std::string_view words) {
    const std::size_t at = text.find(words);
    if (at == std::string::npos) throw std::invalid_argument(fmt::format("no \"{}\" in the text", words));
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, at), '\n'));
}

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

/// A shipped file with one line replaced, or with nothing else when that line is 0.
std::string ShippedWith(const std::string& file, int line, const std::string& replacement) {
    if (line == 0) return replacement;
    std::ifstream stream(ShippedAssetsFolder() / (file + ".yaml"));
    std::string text;
    int number = 0;
    for (std::string original; std::getline(stream, original);)
        text += (++number == line ? replacement : original) + "\n";
    return text;
}

/// Tuned numbers that would hang, flood or break play, and shipped data whose shape is wrong, end the launch at the
/// line at fault.
TEST_F(StartupCheck, RefusesNumbersThatPlayCannotSurviveAtTheirLine) {
    const struct {
        std::string file;
        int line;
        std::string replacement, message;
    } cases[] = {
        {"configs/enemies/slime", 7, "moveSpeed: 3e38", R"("moveSpeed" of EnemyConfig must be at most 30)"},
        {"configs/enemies/slime", 7, "moveSpeed: -1", R"("moveSpeed" of EnemyConfig must be at least 0)"},
        {"templates/game/player", 9, "  - SimpleWalkerController: {speed: 0, friction: 80}",
         R"("speed" of SimpleWalkerController must be above 0)"},
        {"configs/enemies/slime", 9, "scReward: 2147483647", R"("scReward" of EnemyConfig must be at most 100000)"},
        {"configs/rooms/hall", 10, "    scReward: 2147483647",
         R"("scReward" of BattleRoomConfig must be at most 100000)"},
        {"templates/bullets/pistol", 2,
         "components: [Bullet: {projectileSpeed: 0.01, projectileRotateSpeed: 30, maxDistance: 10}]",
         R"("projectileSpeed" of Bullet must be at least 0.1)"},
        {"configs/upgrades/epic", 39,
         "      - components: [WeaponBulletsSelectableUpgradeAction: {addAmount: 2147483647}]",
         R"("addAmount" of WeaponBulletsSelectableUpgradeAction must be at most 1000)"},
        {"configs/upgrades/rare", 49, "      - components: [PlayerDodgeChanceSelectableUpgradeAction: {addAmount: -2}]",
         R"("addAmount" of PlayerDodgeChanceSelectableUpgradeAction must be at least -1)"},
        {"configs/weapons/pistol", 9, "damage: 1e30", R"("damage" of WeaponConfig must be at most 1000000)"},
        {"configs/levels/hall", 7, "completeReward: 2147483647", R"("completeReward" of LevelConfig must be at most)"},
        {"configs/rooms/stands", 40, "    hcAmount: -5", R"("hcAmount" of TreasureRoomConfig must be at least 0)"},
        {"Settings/TalentsSettings", 4, "drawPrices: [20, 2147483647]",
         R"("drawPrices[1]" of TalentsSettings must be at most 100000)"},
        {"configs/levels/hall", 2, "tipe: LevelConfig",
         R"("tipe" should be "type"? configs/levels/hall has no "type" and is used as a config at )"},
        {"templates/enemies/slime", 9, "  - {name: Center/Splash/Bits, position: [0, 1e6, 0]}",
         R"("position[1]" of Bits must be at most 1000)"},
        {"templates/enemies/slime", 9, "  - {name: Center/Splash/Bits, rotation: -1e20}",
         R"("rotation" of Bits must be at least -3600)"},
        {"templates/enemies/slime", 9, "  - {name: Center/Splash/Bits, scale: [1, 3e38, 1]}",
         R"("scale[1]" of Bits must be at most 100)"},
        // An id that play saves a level or a talent under, or tells weapons or upgrades apart by.
        {"configs/talents/talents", 15, "    id: mi\xffght", "the line is not UTF-8 at its byte 11 (0xFF)"},
        {"configs/levels/hall", 4, "id: h\xc3", "the line is not UTF-8 at its byte 6 (0xC3)"},
        {"configs/weapons/pistol", 2, "id: rifle",
         R"(two weapons have the id "rifle": this one and configs/weapons/rifle)"},
        {"configs/upgrades/fine", 12, "    id: black_powder",
         R"(two upgrades have the id "black_powder": this one and configs/upgrades/fine#black_powder)"},
        {"scenes/GameScene", 0, "{}", "the scene holds no component"},
        {"scenes/GameScene", 0, "name: GameScene\nchildren: [{name: Screen}]", "the scene holds no component"},
        {"scenes/GameScene", 0, "name: GameScene\ncomponents: [Canvas]", "the scene holds no SceneItem"},
    };
    for (const auto& [file, line, replacement, message] : cases) {
        SCOPED_TRACE(replacement);
        Restart();
        Run::Get<Assets>().Files().AddText(file, ShippedWith(file, line, replacement));
        const std::string where = fmt::format("assets/{}.yaml:{}: ", file, std::max(line, 1));
        EXPECT_THAT(&Launch, testing::ThrowsMessage<DataError>(testing::StartsWith(where + message)));
    }
}

/// The shipped text of a file with its first "from" replaced, or only "to" when "from" is empty.
std::string ShippedReplacing(const std::string& file, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(to);
    std::string text = ShippedText(file);
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::invalid_argument(fmt::format("no \"{}\" in {}", from, file));
    return text.replace(at, from.size(), to);
}

/// A fault is blamed on the file and line that hold it, though another file may have led the check there.
TEST_F(StartupCheck, NamesTheFileAndTheLineAtFault) {
    const struct {
        std::string file, from, to, blamed, words, complaint;
    } cases[] = {
        {"configs/talents/talents", "each:", "eech:", "configs/talents/talents", "eech:",
         R"("eech" should be "each"? configs/talents/talents has no "each", and configs/talents/talents#vigor is used )"
         "at assets/configs/talents/all.yaml:3"},
        {"configs/talents/talents", "each:", "entries:", "configs/talents/talents", "# The actions",
         R"(configs/talents/talents has no "each", and configs/talents/talents#vigor is used at )"},
        // Of two that share an id, the one whose id is not its own name is at fault, wherever it stands in the list;
        // else the later one. Either is blamed where it gives the key.
        {"configs/talents/talents", "id: might", "id: vigor", "configs/talents/talents", "id: vigor\n    title: Might",
         R"(two talents have the id "vigor": this one and configs/talents/talents#vigor)"},
        {"configs/levels/hall", "id: hall", "id: cellar", "configs/levels/hall", "id: cellar",
         R"(two levels have the id "cellar": this one and configs/levels/cellar)"},
        {"configs/levels/cellar", "id: cellar", "id: hall", "configs/levels/cellar", "id: hall",
         R"(two levels have the id "hall": this one and configs/levels/hall)"},
        {"configs/levels/hall", "index: 1", "index: 2", "configs/levels/cellar", "index: 2",
         R"(two levels have the index "2": this one and configs/levels/hall)"},
        {"configs/enemies/ghoul", "", ShippedText("configs/enemies/imp"), "configs/enemies/ghoul", "id: imp",
         R"(two enemies have the id "imp": this one and configs/enemies/imp)"},
        {"configs/talents/all", "talents#might", "talents#vigor", "configs/talents/all",
         "talents#vigor\n  - configs/talents/talents#haste",
         "configs/talents/talents#vigor stands twice in the list of talents, first at line 3"},
        {"templates/enemies/slime", "", "{}", "templates/enemies/slime", "{}",
         "templates/enemies/slime has no Enemy, which assets/configs/enemies/slime.yaml:4 needs"},
        {"configs/enemies/slime", "id: slime", "id: \"slime", "configs/enemies/slime", "id: \"slime",
         "illegal EOF in scalar: the double quote that opens here is never closed"},
        {"configs/extra", "", "tipe: EnemyConfig\nid: extra", "configs/extra", "tipe",
         R"("tipe" should be "type"? configs/extra has no "type", so it reads as a template)"},
    };
    for (const auto& [file, from, to, blamed, words, complaint] : cases) {
        SCOPED_TRACE(file + ": " + to);
        Restart();
        const std::string text = ShippedReplacing(file, from, to);
        Run::Get<Assets>().Files().AddText(file, text);
        const int line = LineOf(blamed == file ? text : ShippedText(blamed), words);
        EXPECT_THAT(&Launch, testing::ThrowsMessage<DataError>(
                                 testing::StartsWith(fmt::format("assets/{}.yaml:{}: {}", blamed, line, complaint))));
    }
}

/// Values that play survives, though they look odd, pass: a standing enemy, a slow hero, slow shots and pulls, room
/// effects that take away, and a weapon or an upgrade listed twice.
TEST_F(StartupCheck, AcceptsNumbersThatPlaySurvives) {
    const struct {
        std::string file;
        int line;
        std::string replacement;
    } cases[] = {
        {"configs/enemies/slime", 7, "moveSpeed: 0"},
        {"templates/game/player", 9, "  - SimpleWalkerController: {speed: 0.3, friction: 80}"},
        {"templates/game/player", 67, "      - MagnetModule: {collider: ., magnetSpeed: 0.1}"},
        {"templates/bullets/pistol", 2,
         "components: [Bullet: {projectileSpeed: 0.1, projectileRotateSpeed: 30, maxDistance: 0.05}]"},
        {"configs/effects/blood", 22,
         "        actions: [components: [EnemiesScRewardSelectableUpgradeAction: {addAmount: -3}]]"},
        {"configs/talents/talents", 37,
         "    actions: [components: [ScRoomRewardSelectableUpgradeAction: {addAmount: -10}]]"},
        {"configs/upgrades/rare", 49,
         "      - components: [PlayerDodgeChanceSelectableUpgradeAction: {addAmount: -0.15}]"},
        // One weapon may stand in its group more than once: the stand rooms count it by id.
        {"configs/weapons/all", 4, "  - configs/weapons/pistol\n  - configs/weapons/pistol"},
        {"configs/upgrades/offered", 4,
         "  - configs/upgrades/fine#black_powder\n  - configs/upgrades/fine#black_powder"},
    };
    for (const auto& [file, line, replacement] : cases) {
        SCOPED_TRACE(replacement);
        Restart();
        Run::Get<Assets>().Files().AddText(file, ShippedWith(file, line, replacement));
        EXPECT_NO_THROW(Launch());
    }
}

/// Every number that data gives has a range, or says that any value is sound, so that a new field cannot slip in
/// without one.
TEST_F(StartupCheck, GivesEveryNumberOfTheDataARangeOrLetsAnyValueThrough) {
    std::vector<std::string> unbounded;
    for (const RegisteredType* type : TypeRegistry::All()) {
        const std::unique_ptr<Object> instance = type->create();
        Fields fields;
        dynamic_cast<Described&>(*instance).Describe(fields);
        for (const std::string& field : fields.UnboundedNumbers())
            unbounded.push_back(fmt::format("{}.{}", *type->id, field));
    }
    EXPECT_TRUE(unbounded.empty()) << "without a range or AnyValue:\n" << fmt::format("{}", fmt::join(unbounded, "\n"));
}

/// Data that leaves a part of the game without what it is injected with, or without what it looks up by class, ends
/// the launch at the line of that part, rather than failing in play.
TEST_F(StartupCheck, RefusesDataThatLeavesAPartWithoutWhatItIsInjectedWithOrLooksFor) {
    const std::string starter = "bind: [InjectStarter]\n";
    std::string servicesWithoutStarter = ShippedText("templates/game/services");
    servicesWithoutStarter.erase(servicesWithoutStarter.find(starter), starter.size());
    std::string servicesWithoutMusic = ShippedText("templates/game/services");
    servicesWithoutMusic.erase(servicesWithoutMusic.find("  - name: BackgroundMusic"));
    const struct {
        std::string file, text, blamed, words, complaint;
    } cases[] = {
        // Emptied whole, the services take the scene's SceneItem with them, which is refused before this.
        {"templates/game/services", servicesWithoutMusic, "templates/game/level", "- LevelManager",
         "LevelManager needs a BackgroundMusic, and GameScene binds none"},
        {"Settings/ProjectContext", "{}", "templates/game/level", "- LevelManager",
         "LevelManager needs a IAnalytics, and GameScene binds none"},
        {"templates/game/player", "{}", "templates/game/level", "- LevelManager",
         "LevelManager needs a PlayerView, and GameScene binds none"},
        {"templates/game/level", "{}", "templates/game/rooms", "- RoomsManager",
         "RoomsManager needs a LevelStartManager, and GameScene binds none"},
        // A service is blamed on the installer that made it.
        {"templates/game/services", servicesWithoutStarter, "templates/game/services", "- GameSceneInstaller",
         "PauseController needs a InjectStarter, and GameScene binds none"},
        {"templates/popups/level_failed", "{}", "templates/game/level", "- LevelManager",
         "LevelManager looks for a FailLevelPopUp, and GameScene holds none"},
        {"templates/upgrades/roll_popup", "{}", "templates/game/services", "components: [SelectUpgradesManager]",
         "SelectUpgradesManager looks for a SelectUpgradePopUp, and GameScene holds none"},
        {"templates/game/hud", "{}", "templates/game/fly_ins", "- HardCurrencyFlyInAnimation",
         "HardCurrencyFlyInAnimation looks for a HardCurrencyDisplay, and GameScene holds none"},
        // Rooms, enemies and the like are instantiated into a scene in play, so none may need what no scene has.
        {"templates/popups/room_effects", "{}", "templates/rooms/effects_stand", "- SelectRoomEffectsView",
         "SelectRoomEffectsView looks for a SelectRoomEffectPopUp, and no scene holds one"},
        {"templates/game/pickups", "{}", "templates/enemies/enemy", "- EnemyOnDiedScReward",
         "EnemyOnDiedScReward needs a ScSpawnManager, and no scene binds one"},
    };
    for (const auto& [file, text, blamed, words, complaint] : cases) {
        SCOPED_TRACE(file + ": " + complaint);
        Restart();
        Run::Get<Assets>().Files().AddText(file, text);
        const int line = LineOf(blamed == file ? text : ShippedText(blamed), words);
        EXPECT_THAT(&Launch, testing::ThrowsMessage<DataError>(
                                 testing::StartsWith(fmt::format("assets/{}.yaml:{}: {}", blamed, line, complaint))));
    }
}

/// The cheats panel is written as a template of its own, which only the scene's cheats bring in. Without them it goes
/// nowhere, so what it would need is no fault.
TEST_F(StartupCheck, HoldsATemplateThatNothingBringsIntoPlayToNoScene) {
    Run::Get<Assets>().Files().AddText("templates/game/cheats", "{}");
    EXPECT_NO_THROW(Run::Get<Assets>().CheckAll());
}

}  // namespace
}  // namespace GameCore
