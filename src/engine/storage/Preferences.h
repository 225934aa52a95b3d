#pragma once

#include <string>

#include "engine/storage/SaveNode.h"

/// Small settings that are stored at once, apart from the save files.
namespace Engine::Preferences {

int GetInt(const std::string& key, int fallback = 0, SaveRange range = {});
void SetInt(const std::string& key, int value);

}  // namespace Engine::Preferences
