/*
 * Lets the hero die at chosen places, restarts the game and looks for the markers that the stored
 * deaths leave in the rooms. DieAndRestart ends with a freshly booted level, so calls can follow
 * one another and their deaths pile up in the save. Places are given and read back in the
 * coordinates of their room, which keeps them independent of where the room is spawned.
 */
#include "game/level/DeathPlacesManager.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/storage/SaveDisk.h"
#include "tests/support/QuietLevelTest.h"

namespace Testing {
namespace {

class DeathPlacesManagerTest : public QuietLevelTest {
protected:
    void WalkToRoom(int index) {
        StartLevel();
        for (int i = 0; i < index; ++i) {
            LeaveRoom();
            // The next room needs this time to open before the hero can go on.
            Seconds(1.5f);
        }
    }

    void DieAndRestart(int roomIndex, Vec3 placeInRoom) {
        WalkToRoom(roomIndex);
        // The place is turned into world coordinates here, and MarkersIn reads local ones, so the
        // same numbers can be compared.
        Hero()->GetObject()->SetPosition(The<RoomsManager>()->currentRoom()->GetObject()->TransformPoint(placeInRoom));
        Hero()->healthModule()->Die();
        Restart();
        BootQuietLevel();
    }

    static std::vector<Vec3> MarkersIn(int roomIndex) {
        std::vector<Vec3> places;
        const auto room = The<RoomsManager>()->rooms().at(roomIndex)->GetObject();
        for (const auto& marker : room->FindAllInChildren<DeathPlaceItem>(Inactive::Included)) {
            // The trip through world space and the save leaves small errors. Rounding removes
            // them, so the tests must use whole numbers for their places.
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
    // Markers come in the order of the deaths, although a death in another room lies between these
    // two.
    EXPECT_THAT(MarkersIn(1), testing::ElementsAre(Vec3(2, 0, 5), Vec3(4, 0, -6)));
    EXPECT_THAT(MarkersIn(LateRoom), testing::ElementsAre(Vec3(-3, 0, 1)));

    The<LevelManager>()->CompleteLevel();
    Restart();
    BootQuietLevel();
    EXPECT_THAT(All<DeathPlaceItem>(), testing::IsEmpty());
}

TEST_F(DeathPlacesManagerTest, ALongListKeepsItsLatestPlacesAndIsStoredSoThatTheNextLaunchReadsIt) {
    // As the game wrote it before it kept a bound, indented, a little under what the reader takes: the older places
    // lie in the first room, the latest hundred in the second.
    constexpr int Places = 7'000, Latest = 100;
    nlohmann::json places = nlohmann::json::array();
    for (int i = 0; i < Places; ++i) {
        const bool latest = i >= Places - Latest;
        // x runs through -4 to 4 again and again, so a shifted or reordered list shows up in the
        // comparison.
        places.push_back({{"position", {{"x", i % 9 - 4.0}, {"y", 0.0}, {"z", latest ? 6.0 : -6.0}}},
                          {"roomIndex", latest ? 1 : 0}});
    }
    const std::filesystem::path file = SaveFolder() / "Saves/CrossLevel/DeathPlaces.save";
    std::filesystem::create_directories(file.parent_path());
    const std::string text =
        nlohmann::json{{"PlayerDeathPlaces", {{"type", "list of DeathPlaceData"}, {"value", places}}}}.dump(2);
    // A larger file would be beyond what the reader takes, and the test would no longer be about
    // trimming the list.
    ASSERT_LT(text.size(), SaveDisk::LargestFile);
    // The stream is a temporary, so the file is written out and closed before the restart reads
    // it.
    std::ofstream(file) << text;
    Restart();
    BootQuietLevel();
    EXPECT_THAT(MarkersIn(0), testing::IsEmpty());
    const std::vector<Vec3> before = MarkersIn(1);
    ASSERT_EQ(before.size(), Latest);
    // The oldest place kept is number 6900. Its remainder by 9 is 6, which puts it at x = 2.
    EXPECT_EQ(before.front(), Vec3((Places - Latest) % 9 - 4, 0, 6));

    // A death drops the oldest, and what is stored reads back whole and without a word.
    Log::Clear();
    DieAndRestart(1, {2, 0, 5});
    // Saves are written in the background, so the size means nothing until the disk has finished.
    Run::Get<SaveDisk>().Wait();
    // A hundred places must fit into less than 160 bytes each.
    EXPECT_LT(std::filesystem::file_size(file), 16'000u);
    for (const Log::Line& line : Log::Recent()) EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("Save file")));
    WalkToRoom(1);
    const std::vector<Vec3> markers = MarkersIn(1);
    EXPECT_EQ(markers.size(), Latest);
    EXPECT_EQ(markers.back(), Vec3(2, 0, 5));
    // Without its new last marker, the list must equal the earlier one without its first: 99
    // places in the same order.
    EXPECT_EQ(std::vector(markers.begin(), markers.end() - 1), std::vector(before.begin() + 1, before.end()));
}

}  // namespace
}  // namespace Testing
