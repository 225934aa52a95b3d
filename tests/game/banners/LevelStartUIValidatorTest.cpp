/*
 * Spawns canvas groups with different validator flags and checks which are active before a level
 * starts, once it runs and after one has failed.
 */
#include "game/banners/LevelStartUIValidator.h"

#include "tests/support/QuietLevelTest.h"

namespace Testing {
namespace {

class LevelStartUIValidatorTest : public QuietLevelTest {
protected:
    Ref<SceneObject> Group(const std::string& flags) {
        // The outer braces are doubled for fmt, so "hideIfFtue: true" becomes
        // "LevelStartUIValidator: {hideIfFtue: true}".
        return Spawn(fmt::format("components: [CanvasGroup, LevelStartUIValidator: {{{}}}]", flags));
    }
};

TEST_F(LevelStartUIValidatorTest, TheMenuGivesWayToTheHudAtTheFirstMove) {
    const auto menu = Group("showOnLevelStart: false");
    const auto hud = Group("hideIfFtue: true");
    EXPECT_TRUE(menu->IsActiveSelf());
    EXPECT_FALSE(hud->IsActiveSelf());
    EXPECT_FALSE(Named("RoomTitle")->IsActiveInHierarchy());

    StartLevel();
    EXPECT_FALSE(menu->IsActiveSelf());
    EXPECT_TRUE(hud->IsActiveSelf());
    EXPECT_EQ(hud->Find<CanvasGroup>()->alpha, 1);

    LeaveRoom();
    EXPECT_TRUE(Named("RoomTitle")->IsActiveInHierarchy());
    EXPECT_EQ(TextOf(Named("RoomTitle")), "Hall (2<#5281a5>/6)");
}

TEST_F(LevelStartUIValidatorTest, AGroupKeptFromNewPlayersShowsOnceALevelHasEnded) {
    const std::string flags = "showOnLevelStart: false, hideIfFtue: true";
    EXPECT_FALSE(Group(flags)->IsActiveSelf());
    The<LevelManager>()->FailLevel();
    // A second group is spawned here, so the check covers how a new group starts out, not a change
    // in the first one.
    EXPECT_TRUE(Group(flags)->IsActiveSelf());
}

}  // namespace
}  // namespace Testing
