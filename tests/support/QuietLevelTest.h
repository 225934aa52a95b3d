#pragma once

#include "engine/ui/Text.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/character/HealthModule.h"
#include "game/character/PlayerView.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelStartManager.h"
#include "game/rooms/RoomsManager.h"
#include "tests/support/GameTest.h"

namespace Testing {

using namespace GameCore;

/// The shipped game on a level of empty rooms, in which nothing happens unless the test makes it.
class QuietLevelTest : public GameTest {
protected:
    static constexpr int RoomCount = 6;
    static constexpr int CompleteReward = 30;
    static constexpr int FailReward = 7;

    void SetUp() override { BootQuietLevel(); }

    void BootQuietLevel() {
        DataFiles& files = Run::Get<Assets>().Files();
        files.AddText("Settings/LevelsSettings", "{type: LevelsSettings, levelGroupsList: quiet/levels}");
        files.AddText("quiet/levels", "{type: LevelsGroupConfig, index: 1, items: [quiet/level]}");
        files.AddText("quiet/room", R"(
type: RoomConfig
roomTitle: Hall
roomTemplate:
  template: templates/rooms/room
  components: [RoomView: {roomTypeSender: .}]
  children:
    - name: EndOutOfReach
      position: [0, -50, 0]
      components: [EndRoomView, SphereCollider: {layer: PlayerZone, isTrigger: true, radius: 1}])");
        files.AddText("quiet/level", fmt::format(R"(
type: LevelConfig
groupConfig: quiet/levels
id: quiet
index: 1
levelLocation: templates/locations/hall
roomConfigs: {{items: [{}]}}
completeReward: {}
failReward: {})",
                                                 fmt::join(std::vector<std::string>(RoomCount, "quiet/room"), ", "),
                                                 CompleteReward, FailReward));
        Boot();
    }

    /// Nudges the joystick, and waits for the hero to stand again.
    void StartLevel() {
        const Vec2 middle = CenterOf(Named("Screen"));
        Press(middle);
        MoveFinger(middle + Vec2(0, 40));
        ASSERT_TRUE(RunUntil([] { return The<LevelStartManager>()->levelStarted(); }, 1));
        Lift(middle);
        Seconds(0.5f);
    }

    /// Ends the current room and leaves it at once, which starts the location's turn.
    static void LeaveRoom() {
        const Ref<RoomView> room = The<RoomsManager>()->currentRoom();
        room->EndRoom();
        room->OnRoomLeaved();
    }

    static Ref<PlayerView> Hero() { return The<PlayerView>(); }
    static Vec3 HeroPosition() { return Hero()->GetObject()->Position(); }
    static int Coins() { return Resolve<SoftCurrencyModel>()->intAmount(); }
    static int Gems() { return Resolve<HardCurrencyModel>()->intAmount(); }

    /// The object of that name below the first T.
    template <class T>
    static Ref<SceneObject> PartOf(std::string_view name) {
        return The<T>()->GetObject()->FindDescendant(name);
    }
    static std::string TextOf(Ref<SceneObject> object) { return object->FindInChildren<Text>()->text; }
};

}  // namespace Testing
