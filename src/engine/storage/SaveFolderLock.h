#pragma once

#include <filesystem>
#include <stdexcept>

namespace Engine {

/// Another game holds the save folder: nothing in it was read or written.
class SaveFolderInUse : public std::runtime_error {
public:
    explicit SaveFolderInUse(const std::filesystem::path& folder);
};

/// Holds the save folder for one game at a time, for as long as it lives. The system lets go of it when the process
/// ends, however it ends, so that a crash or a kill never leaves the folder held.
class SaveFolderLock {
public:
    /// On a folder that is there. Throws SaveFolderInUse when another game holds it; a folder that cannot be held
    /// otherwise is only logged, and the game goes on without the lock.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    bool Held() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

}  // namespace Engine
