#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace Engine {
namespace {

using Status = RegularFile::Status;

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a link";
    return "not a regular file";
}

RegularFile Found(Status status, std::string what) {
    return RegularFile{.status = status, .text = {}, .what = std::move(what)};
}

RegularFile Failed(int error) {
    return Found(error == ENOENT || error == ENOTDIR ? Status::Missing : Status::Unreadable, std::strerror(error));
}

/// What was found and what was expected; a file that grew while it was read has no one size.
std::string TooLarge(std::optional<off_t> bytes, std::size_t mostBytes) {
    if (!bytes) return fmt::format("a file of more than {} bytes, where at most {} are expected", mostBytes, mostBytes);
    return fmt::format("a file of {} bytes, where at most {} are expected", *bytes, mostBytes);
}

}  // namespace

RegularFile ReadRegularFile(const std::filesystem::path& path, std::size_t mostBytes) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) return Failed(errno);
    struct stat target {};
    if (stat(path.c_str(), &target) != 0) {
        return S_ISLNK(link.st_mode) ? Found(Status::NotAFile, "a link to nothing") : Failed(errno);
    }
    if (!S_ISREG(target.st_mode)) {
        const std::string kind = KindOf(target.st_mode);
        return Found(Status::NotAFile, S_ISLNK(link.st_mode) ? "a link to " + kind : kind);
    }
    if (static_cast<std::size_t>(target.st_size) > mostBytes)
        return Found(Status::TooLarge, TooLarge(target.st_size, mostBytes));

    // Non-blocking, so that a FIFO put there since the look above cannot hang the open; the look after it refuses it.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) return Failed(errno);
    RegularFile read{.status = Status::Read, .text = {}, .what = {}};
    struct stat opened {};
    if (fstat(file, &opened) != 0) {
        read = Failed(errno);
    } else if (!S_ISREG(opened.st_mode)) {
        read = Found(Status::NotAFile, KindOf(opened.st_mode));
    } else {
        // Room for the size just seen and one byte more, which tells a file that grew since; one that did gets more
        // room, up to a byte past the limit. So a small file under a large limit takes no more memory than itself.
        const std::size_t room = mostBytes + 1;
        read.text.resize(std::min(static_cast<std::size_t>(std::max<off_t>(opened.st_size, 0)), mostBytes) + 1);
        std::size_t got = 0;
        while (got < room) {
            if (got == read.text.size()) read.text.resize(std::min(room, got * 2));
            const ssize_t count = ::read(file, read.text.data() + got, read.text.size() - got);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                read = Failed(errno);
                break;
            }
            if (count == 0) break;
            got += static_cast<std::size_t>(count);
        }
        if (read.Read()) {
            if (got > mostBytes) {
                read = Found(Status::TooLarge, TooLarge(std::nullopt, mostBytes));
            } else {
                read.text.resize(got);
            }
        }
    }
    close(file);
    return read;
}

}  // namespace Engine
