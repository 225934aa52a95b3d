/*
 * Reads and writes whole-number settings by key in one save file, through the current run's
 * SaveFiles; nothing is cached at this level.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Run.h"
#include "engine/storage/SaveFiles.h"

namespace Engine::Preferences {
namespace {

constexpr const char* File = "Preferences.save";

}  // namespace

int GetInt(const std::string& key, int fallback, SaveRange range) {
    return Run::Get<SaveFiles>().Load(key, File, fallback, range);
}

void SetInt(const std::string& key, int value) {
    Run::Get<SaveFiles>().Save(key, File, value);
}

}  // namespace Engine::Preferences
