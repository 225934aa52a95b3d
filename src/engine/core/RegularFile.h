#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

/// What reading a file found there. Only a regular file, or a link to one, is ever opened: a FIFO would block the
/// reader for good, and a device or a sparse file could hand it gigabytes.
struct RegularFile {
    enum class Status { Read, Missing, NotAFile, TooLarge, Unreadable };

    Status status = Status::Missing;
    /// The whole file, when it was read.
    std::string text;
    /// For a message: what stands at the path instead of a file ("a FIFO", "a link to a character device", "a file of
    /// 2376256 bytes, more than the 1048576 that are read"), or why it could not be read.
    std::string what;

    bool Read() const { return status == Status::Read; }
};

/// Reads the file at `path` if it is a regular file of at most `mostBytes`, never more than a byte past that.
RegularFile ReadRegularFile(const std::filesystem::path& path, std::size_t mostBytes);

}  // namespace Engine
