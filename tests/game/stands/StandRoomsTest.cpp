/*
 * Plays the rooms in which the hero picks an item from a stand: armory, spring and shop. The room
 * texts extend the shipped configs and replace weapons, goods and prices, so that the numbers in
 * the tests are known. Enter brings the hero into the room with 10 health and a given purse, Visit
 * walks him up to a stand and hands back its open card, and the tests then tap the card and check
 * health, shield, weapon, coins and door.
 */
#include "engine/render/Camera.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/character/HealthModule.h"
#include "game/character/ShieldModule.h"
#include "game/level/LevelConfig.h"
#include "game/stands/SelectItemPopUp.h"
#include "game/stands/SelectWeaponView.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponModule.h"
#include "tests/support/KeepTest.h"

namespace GameCore {
namespace {

using Testing::CanTouch;
using Testing::Tap;

class StandRooms : public Testing::KeepTest {
protected:
    static std::string Shipped(const std::string& room, const std::string& more) {
        return fmt::format("{{extends: configs/rooms/stands#{}, {}}}", room, more);
    }
    // Both arguments are weapon ids separated by spaces and become lists of config paths. The
    // order of the group matters, because a failed attempt moves each offer along it.
    static std::string Armory(const std::string& proposed, const std::string& group = "pistol crossbow shotgun rifle") {
        const auto list = [](const std::string& ids) {
            Texts paths;
            std::istringstream words(ids);
            for (std::string id; words >> id;) paths.push_back("configs/weapons/" + id);
            return fmt::format("[{}]", fmt::join(paths, ", "));
        };
        return Shipped("armory", fmt::format("proposedWeapons: {}, possibleWeaponsGroup: {{items: {}}}", list(proposed),
                                             list(group)));
    }
    static constexpr auto Goods =
        "healConfig: {id: heal, icon: sprites/icons/heart.svg, description: Heals, selectableUpgradeActions: "
        "[components: [PlayerHealSelectableUpgradeAction: {amount: 20}]]}, "
        "armorConfig: {id: armor, icon: sprites/icons/shield.svg, description: Shields, selectableUpgradeActions: "
        "[components: [PlayerShieldSelectableUpgradeAction: {amount: 15}]]}";
    static std::string Shop() {
        return Shipped("shop", std::string(Goods) +
                                   ", healPrice: 30, armorPrice: 50, weaponPrice: 100, weaponConfig: "
                                   "configs/weapons/pistol, additionalWeaponConfig: configs/weapons/rifle");
    }

    /// Walks into the room as a player does, so that it has turned into place.
    void Enter(const std::string& room, float coins = 0) {
        Play({Plain(), room, Plain()});
        Coins()->SetAmount(coins);
        // Low enough that the 20 points of healing show in full.
        Player()->healthModule()->SetAmount(10);
        LeaveAndTurn(0);
    }

    void WalkTo(Vec3 point) {
        const auto way = [point] { return point - Hero()->Position(); };
        ASSERT_TRUE(Steer(way, [way] { return glm::length(way()) < 0.3f; }));
    }

    /// Comes up to the stand from the front, and returns its open card.
    Ref<SelectItemPopUp> Visit(std::string_view name) {
        const Ref<SelectItemPopUp> card = Stand(name)->popUp();
        // First back to the line z -2, then sideways along it and only then forward, so that he
        // doesn't brush past another stand and open its card.
        WalkTo({Hero()->Position().x, 0, -2});
        WalkTo({Stand(name)->GetObject()->Position().x, 0, -2});
        // An EXPECT, because ASSERT returns without a value and can't stand in a function that
        // returns one.
        EXPECT_TRUE(Walk(
            Axis::Forward, [card] { return !card->isHidden(); }, 2));
        Seconds(0.5f);
        return card;
    }

    static Ref<ItemStandView> Stand(std::string_view name) {
        return Room(1)->GetObject()->FindDescendant(name)->Find<ItemStandView>();
    }
    static Ref<SceneObject> Part(Ref<SelectItemPopUp> card, std::string_view name) {
        return card->GetObject()->FindDescendant(name);
    }
    static Ref<Text> Label(Ref<SelectItemPopUp> card, std::string_view name) {
        return Part(card, name)->FindInChildren<Text>(Inactive::Included);
    }
    static Ref<PlayerView> Player() { return The<PlayerView>(); }
    static Ref<CurrencyModel> Coins() { return Resolve<SoftCurrencyModel>(); }
    static float Health() { return Player()->healthModule()->amount(); }
    static float Shield() { return Player()->shieldModule()->amount(); }
    static std::string Held() { return Player()->weaponModule()->currentWeapon()->config()->id; }
};

TEST_F(StandRooms, AWeaponIsShownTakenForNothingAndTheOtherGoes) {
    Enter(Armory("rifle crossbow"), 25);
    const Ref<WeaponConfig> rifle = Stand("LeftStand").As<SelectWeaponView>()->config();
    const auto card = Visit("LeftStand");
    EXPECT_EQ(Label(card, "Title")->text, rifle->title);
    EXPECT_EQ(Label(card, "Bullets")->text, std::to_string(rifle->bulletsAmount));
    EXPECT_EQ(Label(card, "Rarity")->text, "Rare");
    EXPECT_EQ(Label(card, "Skill")->text, rifle->specialSkillName);
    EXPECT_FALSE(Part(card, "Price")->IsActiveInHierarchy());
    EXPECT_FALSE(Room(1)->isEnded());

    Tap(card->selectButton());
    EXPECT_EQ(Held(), "rifle");
    EXPECT_EQ(Coins()->amount(), 25);
    Seconds(3);
    EXPECT_FALSE(CanTouch(Part(card, "Select")));
    EXPECT_FALSE(Stand("RightStand")->GetObject()->IsActiveInHierarchy());
    Leave(1);
}

TEST_F(StandRooms, AFailedAttemptImprovesTheOffer) {
    Play({Plain(), Armory("crossbow shotgun")});
    // The failure has to outlive the restart. It moves each proposal one place along pistol,
    // crossbow, shotgun, rifle: crossbow becomes shotgun and shotgun becomes rifle.
    The<LevelManager>()->levelConfig()->Fail();
    Restart();
    Play({Plain(), Armory("crossbow shotgun")});
    EXPECT_EQ(Stand("LeftStand").As<SelectWeaponView>()->config()->id, "shotgun");
    EXPECT_EQ(Stand("RightStand").As<SelectWeaponView>()->config()->id, "rifle");
}

TEST_F(StandRooms, TheSpringGivesOneOfItsTwoGifts) {
    Enter(Shipped("spring", Goods));
    const auto armor = Visit("ArmorRack");
    EXPECT_EQ(Label(armor, "Description")->text, "Shields");
    const auto water = Visit("Fountain");
    EXPECT_TRUE(armor->isHidden());
    Tap(water->selectButton());
    Seconds(3);
    EXPECT_EQ(Health(), 30);
    EXPECT_EQ(Shield(), 0);
    EXPECT_FALSE(Stand("ArmorRack")->GetObject()->IsActiveInHierarchy());
    Leave(1);
}

TEST_F(StandRooms, TheShopSellsEachThingOnceAndRefusesWhatIsTooDear) {
    // Chosen for the prices: 129 less 30 for the potion leaves 99, one short of the weapon's 100,
    // and one more coin then pays for it exactly.
    Enter(Shop(), 129);
    const auto potion = Visit("HealStand");
    EXPECT_EQ(Label(potion, "Price")->text, "30");
    Tap(potion->selectButton());
    EXPECT_EQ(Health(), 30);
    EXPECT_EQ(Coins()->amount(), 99);
    EXPECT_TRUE(Room(1)->isEnded());
    ASSERT_TRUE(RunUntil([] { return DoorOf(1)->isOpen(); }));
    Seconds(3);

    const auto weapon = Visit("WeaponStand");
    EXPECT_EQ(Label(weapon, "Price")->color, Colors::Red);
    Tap(weapon->selectButton());
    EXPECT_TRUE(Part(weapon, "NotEnough")->IsActiveInHierarchy());
    EXPECT_EQ(Held(), "pistol");
    Coins()->Earn(1, true);
    // The card is still open, so its price has to follow the purse without another visit.
    EXPECT_EQ(Label(weapon, "Price")->color, Colors::White);
    Tap(weapon->selectButton());
    EXPECT_EQ(Held(), "rifle") << "the hero came in with the shop's own weapon";
    EXPECT_EQ(Coins()->amount(), 0);

    // Steps up to the stand of the potion already sold, whose card must not open again.
    WalkTo(Stand("HealStand")->GetObject()->Position() + Vec3(1.2f, 0, -0.8f));
    EXPECT_TRUE(potion->isHidden());
    // The sale ended the room, so the sequence is one ahead of the hero, who is still in the shop.
    EXPECT_EQ(Rooms()->currentRoomIndex(), 2);
}

TEST_F(StandRooms, AFadingCardChargesNothing) {
    Enter(Shop(), 500);
    const auto armor = Visit("ArmorStand");
    ASSERT_TRUE(Walk(-Axis::Forward, [armor] { return armor->isHidden(); }));
    // The card counts as hidden while it is still fading and its button can still be touched. A
    // tap in that time must not cost anything.
    ASSERT_TRUE(CanTouch(Part(armor, "Select")));
    Tap(armor->selectButton());
    EXPECT_EQ(Coins()->amount(), 500);

    Visit("ArmorStand");
    Tap(armor->selectButton());
    // The same moment after a purchase: the second tap lands while the button is still there, and
    // 50 is taken once.
    ASSERT_TRUE(CanTouch(Part(armor, "Select")));
    Tap(armor->selectButton());
    EXPECT_EQ(Coins()->amount(), 450);
    EXPECT_EQ(Shield(), 15);
}

TEST_F(StandRooms, ThePennilessLeaveTheShopByItsDoorButBrowsingDoesNotEndIt) {
    Enter(Shop());
    for (const auto name : {"HealStand", "ArmorStand", "WeaponStand"}) Tap(Visit(name)->selectButton());
    WalkTo({1.85f, 0, -1});
    WalkTo({1.85f, 0, 4});
    // Going this deep into the room is not enough to end it; walking on to the door is.
    EXPECT_FALSE(Room(1)->isEnded());
    Leave(1);
}

TEST_F(StandRooms, ACardLeavesTheHeroInSightAndTheStickInReachOnEveryScreen) {
    Enter(Shop());
    const auto card = Visit("WeaponStand");
    // Three upright screens, from the narrow 3:7 to the wide 3:4. The second of waiting lets
    // camera and card settle into the new size.
    for (const Vec2& size : {Vec2(540, 960), Vec2(450, 1050), Vec2(768, 1024)}) {
        Run::Current().display.size = size;
        Seconds(1);
        const Vec2 middle = Testing::CenterOf(Part(card, "Panel"));
        EXPECT_NEAR(middle.x, size.x / 2, 0.5f);
        // The viewport gives a height from 0 to 1, which the screen's height turns into the same
        // units as the label's. The label has to lie below the hero.
        EXPECT_LT(Testing::CenterOf(Part(card, "Rarity")).y,
                  The<Camera>()->WorldToViewport(Hero()->Position()).y * size.y);
        EXPECT_TRUE(CanTouch(Part(card, "Select")));
    }
    // A finger put down on the card itself still has to steer: the drag walks the hero away from
    // the stand, which closes the card.
    const Vec2 thumb = Testing::CenterOf(Part(card, "Face"));
    Testing::Press(thumb);
    Testing::MoveFinger(thumb - Vec2(0, 80));
    EXPECT_TRUE(RunUntil([card] { return card->isHidden(); }, 1));
}

TEST_F(StandRooms, RoomsThatCouldTrapThePlayerAreRefusedAtStart) {
    // In the first case one weapon is proposed for two stands. In the second the group holds just
    // two, so a hero who already has one of them would leave a single weapon for both stands. The
    // spring with prices and the shop without its End have no way on for a hero who can't pay.
    const std::pair<std::string, std::string> cases[] = {
        {Armory("rifle"), "as many proposed weapons"},
        {Armory("rifle shotgun", "rifle shotgun"), "besides a held"},
        {Shipped("armory", "roomTemplate: {template: templates/rooms/armory, remove: [LeftStand, RightStand]}"),
         "no stand"},
        {Shipped("spring", "healPrice: 1, armorPrice: 1"), "nothing ends this room"},
        {Shipped("shop", "roomTemplate: {template: templates/rooms/shop, remove: [End]}"), "nothing ends this room"},
        {Shipped("shop", "roomTemplate: templates/rooms/treasury"), "needs a TreasureRoomConfig"},
        {Battle(", roomEffectsConfig: {variants: []}"), "variants"},
    };
    for (const auto& [room, complaint] : cases) {
        Restart();
        UseLevels({Level({Plain(), room})});
        EXPECT_THAT(&Launch, testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)));
    }

    Restart();
    // The cannon is not in the group and stays as it is, so the group serves the rifle alone.
    // Should the hero hold a rifle, the shotgun is left to replace it.
    UseLevels({Level({Plain(), Armory("rifle cannon", "rifle shotgun")})});
    EXPECT_NO_THROW(Launch()) << "only one stand draws on the group";
}

}  // namespace
}  // namespace GameCore
