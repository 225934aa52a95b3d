/*
 * Hands the moments after which the process may end to SavesStorage::Store; coming back from a
 * pause stores nothing.
 */
#include "framework/saves/SaveManager.h"

#include "framework/saves/SavesStorage.h"

namespace Vormex {

REGISTER_TYPE(SaveManager);

void SaveManager::Describe(Fields& fields) {
    fields.Optional("enableSaves", _enableSaves);
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) SavesStorage::Store();
}

void SaveManager::OnApplicationQuit() {
    SavesStorage::Store();
}

}  // namespace Vormex
