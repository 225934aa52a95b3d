#include "engine/storage/SaveFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

/// Makes what is missing of the folder, each new one synced into the folder that holds it, so that a power cut cannot
/// drop the save folder while the stores in it survive. Returns the error, or 0.
int MakeFolder(const fs::path& folder) {
    struct stat found {};
    if (stat(folder.c_str(), &found) == 0) return S_ISDIR(found.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT || folder == folder.parent_path()) return errno;
    if (const int error = MakeFolder(folder.parent_path()); error != 0) return error;
    if (mkdir(folder.c_str(), 0755) != 0) return errno == EEXIST ? 0 : errno;
    const int parent = open(folder.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) return errno;
    const int error = fsync(parent) == 0 ? 0 : errno;
    close(parent);
    return error;
}

}  // namespace

SaveFolderInUse::SaveFolderInUse(const fs::path& folder)
    : std::runtime_error(fmt::format("Another game holds the saves in {}.", folder.string())) {}

SaveFolderLock::SaveFolderLock(const fs::path& folder) {
    const auto without = [&](std::string_view what, int error) {
        Log::Warning(
            fmt::format("Could not hold the save folder {} ({}: {}); another game on it would not be kept out.",
                        folder.string(), what, std::strerror(error)));
    };
    if (const int error = MakeFolder(folder); error != 0) {
        without("make it", error);
        return;
    }
    // The folder itself is held, so that no name in it is taken, and a link to it holds the same folder.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        without("open it", errno);
        return;
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(std::exchange(_descriptor, -1));
    if (error == EWOULDBLOCK) throw SaveFolderInUse(folder);
    without("lock it", error);
}

SaveFolderLock::~SaveFolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace Engine
