#include "game/level/DeathPlacesManager.h"

#include "tests/support/QuietLevelTest.h"

namespace Testing {
namespace {

class DeathPlacesManagerTest : public QuietLevelTest {
protected:
    void WalkToRoom(int index) {
        StartLevel();
        for (int i = 0; i < index; ++i) {
            LeaveRoom();
            Seconds(1.5f);
        }
    }

    void DieAndRestart(int roomIndex, Vec3 placeInRoom) {
        WalkToRoom(roomIndex);
        Hero()->GetObject()->SetPosition(The<RoomsManager>()->currentRoom()->GetObject()->TransformPoint(placeInRoom));
        Hero()->healthModule()->Die();
        Restart();
        BootQuietLevel();
    }

    static std::vector<Vec3> MarkersIn(int roomIndex) {
        std::vector<Vec3> places;
        const auto room = The<RoomsManager>()->rooms().at(roomIndex)->GetObject();
        for (const auto& marker : room->FindAllInChildren<DeathPlaceItem>(Inactive::Included)) {
            places.push_back(glm::round(marker->GetObject()->LocalPosition()));
        }
        return places;
    }
};

TEST_F(DeathPlacesManagerTest, DeathsAreMarkedInTheirRoomsAcrossRestartsUntilALevelIsCompleted) {
    // This room is only spawned once an earlier one has been left.
    constexpr int LateRoom = 4;
    DieAndRestart(1, {2, 0, 5});
    DieAndRestart(LateRoom, {-3, 0, 1});
    DieAndRestart(1, {4, 0, -6});

    WalkToRoom(1);
    EXPECT_THAT(MarkersIn(0), testing::IsEmpty());
    EXPECT_THAT(MarkersIn(1), testing::ElementsAre(Vec3(2, 0, 5), Vec3(4, 0, -6)));
    EXPECT_THAT(MarkersIn(LateRoom), testing::ElementsAre(Vec3(-3, 0, 1)));

    The<LevelManager>()->CompleteLevel();
    Restart();
    BootQuietLevel();
    EXPECT_THAT(All<DeathPlaceItem>(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
