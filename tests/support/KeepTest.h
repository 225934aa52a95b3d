#pragma once

#include <fmt/ranges.h>

#include "engine/device/PondrelSdk.h"
#include "game/character/PlayerView.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelStartManager.h"
#include "game/rooms/ExitDoorView.h"
#include "game/rooms/RoomSpawnPresetView.h"
#include "game/rooms/RoomView.h"
#include "game/rooms/RoomsManager.h"
#include "tests/support/GameTest.h"

namespace Testing {

/// The shipped scene with levels that the test writes, and a thumb that walks the hero through them.
class KeepTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;
    static constexpr auto Hall = "templates/locations/hall";

    /// A bare room that ends when the hero nears its exit. `more` is further fields, each after a comma.
    static std::string Plain(const std::string& more = "") {
        return "{roomTitle: Plain, roomTemplate: {template: templates/rooms/entrance, remove: [Props], "
               "components: [RoomView: {unlockedFromStart: false}]}" +
               more + "}";
    }

    static std::string Battle(const std::string& more = "", const std::string& layout = "templates/rooms/battle") {
        return "{type: BattleRoomConfig, roomTitle: Battle, roomTemplate: " + layout + more +
               ", battleConfig: {wavesData: [{delayBetweenSpawns: 0, enemiesSpawnData: "
               "[{config: configs/enemies/slime, amount: 1}]}]}}";
    }

    /// Its id is "level" and the index.
    static std::string Level(const Texts& rooms, const std::string& location = Hall, int index = 1) {
        return fmt::format(
            "{{groupConfig: configs/test_levels, id: level{0}, index: {0}, levelLocation: {1}, completeReward: 7, "
            "failReward: 3, roomConfigs: {{items: [{2}]}}}}",
            index, location, fmt::join(rooms, ", "));
    }

    static std::string HallWithSlots(const std::string& slots) {
        return fmt::format("{{template: {}, components: [LevelLocation: {{spawnPresets: [{}]}}]}}", Hall, slots);
    }

    static void UseLevels(const Texts& levels) {
        DataFiles& files = Run::Get<Assets>().Files();
        files.AddText("Settings/LevelsSettings", "{type: LevelsSettings, levelGroupsList: configs/test_levels}");
        files.AddText("configs/test_levels",
                      fmt::format("{{type: LevelsGroupConfig, index: 9, items: [{}]}}", fmt::join(levels, ", ")));
    }

    /// Boots into a level of these rooms, and starts it.
    void Play(const Texts& rooms, const std::string& location = Hall) {
        UseLevels({Level(rooms, location)});
        Boot();
        StartLevel();
    }

    void StartLevel() {
        ASSERT_TRUE(Walk(Axis::Forward, [] { return The<GameCore::LevelStartManager>()->levelStarted(); }));
    }

    /// Holds the stick the way that `heading` gives, frame by frame, until the condition holds.
    bool Steer(const std::function<Vec3()>& heading, const std::function<bool()>& done, float seconds = 10) {
        constexpr Vec2 Thumb{270, 300};
        constexpr float Tilt = 100;
        Press(Thumb);
        for (float left = seconds; left > 0 && !done(); left -= frameSeconds) {
            const Vec3 way = Normalized(heading());
            MoveFinger(Thumb + Vec2(way.x, way.z) * Tilt);
            // A touch is always delivered in a short frame.
            if (frameSeconds > Time::Step) Frames();
        }
        Lift(Thumb);
        return done();
    }

    bool Walk(Vec3 way, const std::function<bool()>& done, float seconds = 10) {
        return Steer([way] { return way; }, done, seconds);
    }

    static Vec3 TowardExit() { return {-Hero()->Position().x, 0, 1.5f}; }

    /// Walks up the middle of a room and through its door, and stops as the door closes.
    void Leave(int room) {
        ASSERT_TRUE(Steer(TowardExit, [room] { return !Room(room)->GetObject()->IsActiveInHierarchy(); }));
    }

    void LeaveAndTurn(int room) {
        Leave(room);
        Seconds(1);
    }

    static Ref<SceneObject> Hero() { return The<GameCore::PlayerView>()->GetObject(); }
    static Ref<GameCore::RoomsManager> Rooms() { return The<GameCore::RoomsManager>(); }
    static Ref<GameCore::RoomView> Room(int index) { return Rooms()->rooms().at(index); }
    static Ref<GameCore::ExitDoorView> DoorOf(int room) { return Room(room)->spawnPresetView()->exitDoorView(); }

    /// What has gone to the publisher about levels.
    static Texts LevelReports() {
        Texts reports;
        std::ranges::copy_if(Run::Get<PondrelSdk>().Recent(), std::back_inserter(reports), [](const std::string& line) {
            return line.starts_with("Level") || line.starts_with("Checkpoint Level");
        });
        return reports;
    }
};

}  // namespace Testing
