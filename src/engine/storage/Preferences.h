#pragma once

#include <string>

/// Small settings that are stored at once, apart from the save files.
namespace Engine::Preferences {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

}  // namespace Engine::Preferences
