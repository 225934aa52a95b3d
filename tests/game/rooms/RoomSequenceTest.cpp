/*
 * Walks a hero through levels of several rooms and checks how rooms are placed, opened, turned and
 * finished. The rooms share a few slots, and a slot is used again once its room has been left
 * behind. Leaving a room starts the next one, which then turns until it stands upright at the
 * origin: LeaveAndTurn waits for that, Leave lets a test watch it. Battles are won by killing the
 * enemies outright, so that rewards, upgrade choice and door can be followed in order.
 */
#include "engine/navigation/Pathfinder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/pointers/CompassPointersManager.h"
#include "framework/pointers/HintPointers.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/banners/RoomClearedInfoView.h"
#include "game/battle/BattleLocation.h"
#include "game/battle/BattleManager.h"
#include "game/character/HealthModule.h"
#include "game/character/WalkerMovement.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/rooms/RoomsSettings.h"
#include "game/rooms/StartBattleZoneView.h"
#include "game/upgrades/SelectUpgradePopUp.h"
#include "game/upgrades/SelectUpgradesManager.h"
#include "tests/support/KeepTest.h"

namespace GameCore {
namespace {

class RoomSequenceTest : public Testing::KeepTest {
protected:
    static Ref<RoomSpawnPresetView> Slot(int index) { return The<LevelLocation>()->spawnPresets().at(index); }
    static bool IsCovered(int slot) { return Slot(slot)->lockedContainer()->IsActiveInHierarchy(); }
    static bool IsHeld() { return The<PlayerView>()->movement()->blocker.isBlocked(); }
    static bool ShowsCompass() {
        return The<CompassPointersManager>()->forwardPointer()->GetObject()->IsActiveInHierarchy();
    }
    static Vec3 HeroIn(int room) { return Room(room)->GetObject()->InverseTransformPoint(Hero()->Position()); }

    void WinBattle(int room) {
        const auto& enemies = The<EnemySpawner>()->spawnedEnemy();
        // Kills one enemy per look, the first in the list, and waits while that one isn't active
        // yet. More may spawn after it, so the loop goes on until the room itself reports its end.
        ASSERT_TRUE(RunUntil([&] {
            if (!enemies.empty() && enemies[0]->GetObject()->IsActiveInHierarchy()) enemies[0]->healthModule()->Die();
            return Room(room)->isEnded();
        }));
    }
};

TEST_F(RoomSequenceTest, SixRoomsPassThroughFourSlotsAndEachComesUprightToTheOrigin) {
    Play(Texts(6, Plain()));
    EXPECT_EQ(Rooms()->rooms().size(), 4u);
    for (int room = 0; room < 6; ++room) {
        SCOPED_TRACE(room);
        ASSERT_EQ(Rooms()->currentRoom(), Room(room));
        EXPECT_TRUE(Room(room)->isStarted());
        EXPECT_EQ(Room(room)->spawnPresetView(), Slot(room % 4));
        EXPECT_LT(Length(Room(room)->GetObject()->Position()), 0.01f);
        EXPECT_GT(Room(room)->GetObject()->Forward().z, 0.9999f);
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(IsCovered(slot), slot != room % 4);
        // Two other reports lie between the first checkpoint and the second, so room 0 is at index
        // 0 and room 1 at index 3; from there on each room adds one.
        EXPECT_EQ(LevelReports().at(room ? room + 2 : 0), fmt::format("Checkpoint Level1:StartRoom{}", room + 1));
        if (room < 5) LeaveAndTurn(room);
    }

    ASSERT_TRUE(Walk(Axis::Forward, [] { return The<LevelManager>()->isCompleted(); }));
    EXPECT_EQ(Rooms()->currentRoom(), Room(5));
    EXPECT_FALSE(Rooms()->currentRoomConfig());
    EXPECT_FALSE(DoorOf(5)->isOpen());
    EXPECT_FALSE(ShowsCompass());
}

TEST_F(RoomSequenceTest, ASlotWithoutARoomIsCoveredAndLooksPlain) {
    Play({Plain(", roomType: Boss"), Plain()}, HallWithSlots("./First/Slot, ./Second/Slot, ./Third/Slot"));
    EXPECT_EQ(Rooms()->rooms().size(), 2u);
    EXPECT_TRUE(IsCovered(2));
    EXPECT_TRUE(Slot(2)->GetObject()->Find<RoomTypeSender>()->active());
    LeaveAndTurn(0);
    EXPECT_TRUE(IsCovered(0));
    // The boss room that stood here has gone and no third room follows, so the slot must not go on
    // looking like a boss room.
    EXPECT_EQ(Slot(0)->GetObject()->Find<RoomTypeSender>()->roomType(), RoomType::Default);
}

TEST_F(RoomSequenceTest, TheHeroIsHeldWhileTheDoorOpensThenHurriesAfterTheCompass) {
    Play({Plain(), Plain()});
    ModifiedValue<float>& speed = The<PlayerView>()->movement()->speed();
    const float usualSpeed = speed.Value();
    Room(0)->EndRoom();
    ASSERT_TRUE(RunUntil([] { return DoorOf(0)->isOpen(); }));
    EXPECT_TRUE(IsHeld());
    EXPECT_TRUE(Named("DoorCamera")->IsActiveInHierarchy());
    ASSERT_TRUE(RunUntil([] { return !IsHeld(); }));
    EXPECT_FALSE(Named("DoorCamera")->IsActiveInHierarchy());
    EXPECT_TRUE(ShowsCompass());
    EXPECT_GT(speed.Value(), usualSpeed);
    EXPECT_FALSE(Room(1)->isStarted());

    Leave(0);
    EXPECT_FALSE(ShowsCompass());
    EXPECT_EQ(speed.Value(), usualSpeed);
}

TEST_F(RoomSequenceTest, ClosedDoorsHoldTheHeroAtAnyFrameRate) {
    constexpr float HalfWidth = 5.5f, HalfLength = 9;
    Play({Plain(), Plain(), Battle(", startByZone: true"), Plain()});
    for (const int room : {0, 1}) {
        // Longer frames make longer strides, and a long stride could carry him across a closed
        // door between two looks at it. Room 0 is left at the usual step, room 1 at a tenth of a
        // second.
        frameSeconds = room ? 0.1f : Time::Step;
        // He turns on his heel the moment the door closes.
        const auto thereAndBack = [room] {
            return Room(room + 1)->isStarted() ? -DoorOf(room)->GetObject()->Forward() : TowardExit();
        };
        // This condition never holds, so he keeps pushing against the door until Steer gives up,
        // and its result doesn't matter.
        Steer(thereAndBack, [] { return false; });
        EXPECT_GT(HeroIn(room + 1).x, -HalfWidth);
    }

    Hero()->SetPosition({0, 0, 6});
    Walk(
        Axis::Forward, [] { return false; }, 2);
    // The battle here is not won, so the exit is still shut and stops him at about 8.5.
    EXPECT_NEAR(HeroIn(2).z, HalfLength - 0.5f, 0.1f);
}

TEST_F(RoomSequenceTest, TheTurnCarriesHeroEnemiesAndGraph) {
    Play({Plain(), Battle("", "templates/rooms/layouts/colonnade")});
    Leave(0);
    ASSERT_TRUE(The<BattleManager>()->isStarted());
    const Ref<SceneObject> room = Room(1)->GetObject();
    const Ref<Enemy> enemy = The<EnemySpawner>()->spawnedEnemy().at(0);
    const Ref<SceneObject> pillar = room->FindDescendant("Pillar1");
    const Ref<GridGraph> graph = Pathfinder::Active()->Graphs().at(0);
    const auto enemyInRoom = [&] { return room->InverseTransformPoint(enemy->GetObject()->Position()); };
    Frames(2);
    const Vec3 heroAt = HeroIn(1);
    // The turn has to be under way still, or the loop below would prove nothing.
    ASSERT_LT(room->Forward().z, 0.5f);

    for (int frame = 0; frame < 90; ++frame) {
        // The enemy may walk by itself, so it is compared with the frame before, while the hero,
        // whom nobody steers, is compared with where he stood at the start.
        const Vec3 enemyAt = enemyInRoom();
        Frames();
        ASSERT_LT(Length(HeroIn(1) - heroAt), 0.02f);
        ASSERT_LT(Length(enemyInRoom() - enemyAt), 0.15f);
        // Both points are read in the world each frame. The pillar's must stay blocked and the
        // room's origin free, which fails as soon as the graph lags behind the turn.
        ASSERT_FALSE(graph->IsWalkable(pillar->Position()));
        ASSERT_TRUE(graph->IsWalkable(room->Position()));
    }
    EXPECT_GT(room->Forward().z, 0.9999f);
}

TEST_F(RoomSequenceTest, AZoneStartsItsBattleOnceAndDrawsTheHeroOntoIt) {
    Play({Plain(), Battle(", startByZone: true")});
    const Ref<SceneObject> zone = Room(1)->GetObject()->FindInChildren<StartBattleZoneView>()->GetObject();
    EXPECT_FALSE(zone->IsActiveInHierarchy());
    LeaveAndTurn(0);
    EXPECT_TRUE(zone->IsActiveInHierarchy());
    EXPECT_FALSE(The<BattleManager>()->isStarted());

    const auto toZone = [&] { return zone->Position() - Hero()->Position(); };
    ASSERT_TRUE(Steer(toZone, [] { return The<BattleManager>()->isStarted(); }));
    // Nobody steers now, so what brings him within 0.05 of the zone is the zone's own pull.
    Seconds(0.4f);
    EXPECT_LT(Length(toZone()), 0.05f);
    EXPECT_EQ(The<BattleManager>()->started.dispatchCount(), 1);
}

TEST_F(RoomSequenceTest, TheBannerPaysThenTheRollRunsThenTheDoorOpens) {
    Play({Plain(), Battle(", scReward: 40, hcReward: 2, selectUpgrades: true"), Plain()});
    Leave(0);
    const float gems = Resolve<HardCurrencyModel>()->amount();
    WinBattle(1);
    // By the time the roll starts, the banner must have come and gone once and the coins must be
    // there.
    ASSERT_TRUE(RunUntil([] { return The<SelectUpgradesManager>()->isSelectingItem(); }));
    EXPECT_EQ(The<RoomClearedInfoView>()->onHide.dispatchCount(), 1);
    EXPECT_GE(Resolve<SoftCurrencyModel>()->amount(), 40);
    ASSERT_TRUE(RunUntil([] { return The<SelectUpgradePopUp>()->awaitsChoice(); }));
    EXPECT_EQ(Resolve<HardCurrencyModel>()->amount(), gems + 2);
    EXPECT_FALSE(DoorOf(1)->isOpen());

    The<SelectUpgradePopUp>()->SkipSelection();
    EXPECT_TRUE(RunUntil([] { return DoorOf(1)->isOpen(); }));
}

TEST_F(RoomSequenceTest, ABattleWithoutRewardsOpensItsDoorAllTheSame) {
    Play({Plain(), Battle(), Plain()});
    Leave(0);
    WinBattle(1);
    EXPECT_TRUE(RunUntil([] { return DoorOf(1)->isOpen(); }));
    EXPECT_EQ(The<RoomClearedInfoView>()->onHide.dispatchCount(), 0);
}

TEST_F(RoomSequenceTest, TheLastRoomsRewardHasLandedWhenTheLevelEnds) {
    Play({Battle(", scReward: 500, hcReward: 50")});
    WinBattle(0);
    ASSERT_TRUE(RunUntil([] { return The<LevelManager>()->isCompleted(); }));
    EXPECT_GE(Resolve<SoftCurrencyModel>()->amount(), 500);
    EXPECT_GE(Resolve<HardCurrencyModel>()->amount(), 50 + The<LevelManager>()->levelConfig()->completeReward);
}

TEST_F(RoomSequenceTest, OnlyASpecialRoomPlacedDuringPlayIsShownOff) {
    const std::string special = Battle(", specialRoom: true", "templates/rooms/layouts/ruin");
    const auto shownItems = [](int room) {
        return Room(room)->GetObject()->FindAllInChildren<RoomScalableItemView>(Inactive::Skipped).size();
    };
    // Rooms 0 to 3 fill the four slots at the start; room 4 is placed when room 0 is left. Both
    // special rooms have the same layout, so room 3, which was not shown off, tells how many items
    // room 4 must end up with.
    Play({Plain(), Plain(), Plain(), special, special});
    EXPECT_FALSE(IsHeld());
    Leave(0);
    EXPECT_EQ(shownItems(4), 0u);
    ASSERT_TRUE(RunUntil([&] { return shownItems(4) == 1; }));
    EXPECT_TRUE(IsHeld());
    EXPECT_TRUE(Named("ShowOffCamera")->IsActiveInHierarchy());
    ASSERT_TRUE(RunUntil([] { return !IsHeld(); }));
    EXPECT_EQ(shownItems(4), shownItems(3));
}

TEST_F(RoomSequenceTest, FloorsAndSharedWallsFollowTheRoomTypesAndReturnToTheirOwnLocation) {
    const auto look = [](int slot, const char* part) {
        return Slot(slot)->GetObject()->FindDescendant(part)->Find<MeshRenderer>()->Materials().at(0)->color;
    };
    const auto color = [](const std::string& name) {
        return Run::Get<Assets>().Load<Material>("materials/keep#" + name)->color;
    };
    // Room 4 is plain and takes slot 0 after room 0 is left, which is when the floor there must
    // lose its bonus look.
    Play({Plain(", roomType: Bonus"), Plain(", roomType: Amour"), Plain(), Plain(", roomType: Elite"), Plain()},
         "templates/locations/cellar");
    EXPECT_EQ(look(0, "Floor"), color("bonus_floor"));
    EXPECT_EQ(look(0, "FarWall"), color("bonus_wall"));
    // Slot 3 holds the Elite room, yet its far wall is shared with slot 0 and wears that room's
    // colour. Once room 0 is gone, the wall turns elite.
    EXPECT_EQ(look(3, "FarWall"), color("bonus_wall"));

    Leave(0);
    EXPECT_EQ(look(0, "Floor"), color("cellar_floor"));
    EXPECT_EQ(look(0, "FarWall"), color("amour_wall"));
    EXPECT_EQ(look(3, "FarWall"), color("elite_wall"));
    EXPECT_FALSE(RoomsSettings::data()->materialMapConfig->GetMaterial(
        Run::Get<Assets>().Load<Material>("materials/keep#matte"), RoomType::Boss));
}

TEST_F(RoomSequenceTest, InEveryLayoutABigEnemyCanWalkFromEachSpawnPointToBothDoors) {
    // 200 cells of 0.1 make a square of 20 by 20, with room for the exit at z 7.8.
    constexpr float Cell = 0.1f, Diameter = 1.8f;
    constexpr int Across = 200;
    constexpr Vec3 Entrance{-4.2f, 0, -3.5f}, Exit{0, 0, 7.8f};
    UseLevels({Level({"{roomTitle: Bare, roomTemplate: {template: templates/rooms/entrance, remove: [Props]}}"})});
    Boot();
    const Ref<GridGraph> graph = Pathfinder::Active()->AddGridGraph();
    graph->SetDimensions(Across, Across, Cell);
    *graph->collision = *Pathfinder::Active()->Graphs().front()->collision;
    graph->collision->diameter = Diameter;

    using Node = std::pair<int, int>;
    // Rounds down rather than toward zero, so that negative points find their cell too: x -3.55
    // belongs to cell -36, whose middle is (-36 + 0.5) * 0.1.
    const auto nodeAt = [&](Vec3 at) { return Node(std::floor(at.x / Cell), std::floor(at.z / Cell)); };
    for (const std::string& name : Run::Get<Assets>().Files().List()) {
        if (!name.starts_with("templates/rooms/layouts/") && !name.starts_with("templates/rooms/boss_")) continue;
        const Ref<SceneObject> room = Spawn("template: " + name);
        Pathfinder::Active()->Scan(*graph);
        std::set<Node> reached;
        // A flood fill from the entrance, with a stack of cells still to look at.
        for (std::vector<Node> open{nodeAt(Entrance)}; !open.empty();) {
            // A copy, because the pop that follows destroys the cell in the vector.
            const auto [x, z] = open.back();
            open.pop_back();
            // Walkability comes first, so blocked cells never get into the reached set. A cell met
            // twice stops at the failed emplace, without which the fill would go round in circles.
            if (!graph->IsWalkable(Vec3(x + 0.5f, 0, z + 0.5f) * Cell) || !reached.emplace(x, z).second) continue;
            open.insert(open.end(), {{x + 1, z}, {x - 1, z}, {x, z + 1}, {x, z - 1}});
        }
        EXPECT_TRUE(reached.contains(nodeAt(Exit))) << name;
        for (const Ref<EnemySpawnPoint>& point : room->FindAllInChildren<EnemySpawnPoint>()) {
            EXPECT_TRUE(reached.contains(nodeAt(point->GetObject()->Position()))) << name << point->GetObject()->name;
        }
        // Out of the way before the next layout is spawned in the same place and scanned.
        room->SetActive(false);
    }
    // Catches a name filter that no longer matches, since a loop over nothing would pass.
    EXPECT_GE(All<BattleLocation>().size(), 8u);
}

}  // namespace
}  // namespace GameCore
