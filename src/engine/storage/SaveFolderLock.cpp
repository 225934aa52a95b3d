#include "engine/storage/SaveFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace fs = std::filesystem;

SaveFolderInUse::SaveFolderInUse(const fs::path& folder)
    : std::runtime_error(fmt::format("Another game holds the saves in {}.", folder.string())) {}

SaveFolderLock::SaveFolderLock(const fs::path& folder) {
    const auto without = [&](std::string_view what, int error) {
        Log::Warning(
            fmt::format("Could not hold the save folder {} ({}: {}); another game on it would not be kept out.",
                        folder.string(), what, std::strerror(error)));
    };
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
