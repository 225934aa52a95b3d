/*
 * Builds the paths of level and sub-level saves in steps: an id becomes a folder under
 * defaultPath, and a file name is appended to that folder. The functions only join strings and
 * touch no disk.
 */
#include "framework/saves/SavePaths.h"

#include <fmt/format.h>

namespace Vormex::SavePaths {

// Two digits are a minimum: level 12 of group 3 gives "Level_03_12", and level 100 keeps all three
// digits.
std::string GetLevelId(int levelIndex, int groupIndex) {
    return fmt::format("Level_{:02}_{:02}", groupIndex, levelIndex);
}

std::string GetLevelFolder(int levelIndex, int groupIndex) {
    return defaultPath + GetLevelId(levelIndex, groupIndex) + "/";
}

std::string GetLevelFile(int levelId, int groupIndex, const std::string& fileName) {
    return GetLevelFolder(levelId, groupIndex) + fileName;
}

std::string GetLevelDefaultFile(int levelId, int groupIndex) {
    return GetLevelFile(levelId, groupIndex, "LevelDefault.save");
}

std::string GetSubLevelId(int levelIndex) {
    return fmt::format("SubLevel{:02}", levelIndex);
}

std::string GetSubLevelFolder(int levelIndex) {
    return defaultPath + GetSubLevelId(levelIndex) + "/";
}

std::string GetSubLevelFile(int levelId, const std::string& fileName) {
    return GetSubLevelFolder(levelId) + fileName;
}

std::string GetSubLevelDefaultFile(int levelId) {
    return GetSubLevelFile(levelId, "SubLevelDefault.save");
}

}  // namespace Vormex::SavePaths
