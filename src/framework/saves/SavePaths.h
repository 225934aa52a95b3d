#pragma once

#include <string>

/// The names of the save folders and files, relative to the save library's folder.
namespace Vormex::SavePaths {

inline const std::string defaultPath = "Saves/";

inline const std::string appFolder = defaultPath + "App/";
inline const std::string appDefaultFile = appFolder + "Default.save";
inline const std::string appAnalyticsFile = appFolder + "Analytics.save";
inline const std::string gameFolder = defaultPath + "Game/";
inline const std::string gameDefaultFile = gameFolder + "Default.save";
inline const std::string mapFolder = defaultPath + "Map/";
inline const std::string mapDefaultFile = mapFolder + "Default.save";
inline const std::string crossLevelFolder = defaultPath + "CrossLevel/";
inline const std::string crossLevelDefaultFile = crossLevelFolder + "Default.save";

/// The group comes first in the name: level 3 of group 1 is "Level_01_03".
std::string GetLevelId(int levelIndex, int groupIndex);
std::string GetLevelFolder(int levelIndex, int groupIndex);
std::string GetLevelFile(int levelId, int groupIndex, const std::string& fileName);
std::string GetLevelDefaultFile(int levelId, int groupIndex);

std::string GetSubLevelId(int levelIndex);
std::string GetSubLevelFolder(int levelIndex);
std::string GetSubLevelFile(int levelId, const std::string& fileName);
std::string GetSubLevelDefaultFile(int levelId);

}  // namespace Vormex::SavePaths
