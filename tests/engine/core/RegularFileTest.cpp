/*
 * Checks what ReadRegularFile reports for the kinds of thing a path can name. A table pairs a
 * maker, which creates the thing on disk, with the expected status, text and explanation, and one
 * loop runs every row in a shared temporary folder. A separate test looks at the buffer that a
 * read leaves behind.
 */
#include "engine/core/RegularFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Status = RegularFile::Status;

constexpr std::size_t Most = 16;

struct Case {
    const char* name;
    // Must leave the thing to be read at the given path, or nothing there for the missing case.
    void (*make)(const fs::path& at);
    Status status;
    // Empty in every row whose status is not Read, so a refused file must hand over no part of its
    // content.
    const char* text;
    const char* what;
};

void Write(const fs::path& at, const std::string& text) {
    std::ofstream(at, std::ios::binary) << text;
}

const Case Cases[] = {
    {"a small file", [](const fs::path& at) { Write(at, "{\"a\": 1}"); }, Status::Read, "{\"a\": 1}", ""},
    {"a file of exactly the limit", [](const fs::path& at) { Write(at, std::string(Most, 'x')); }, Status::Read,
     "xxxxxxxxxxxxxxxx", ""},
    {"an empty file", [](const fs::path& at) { Write(at, ""); }, Status::Read, "", ""},
    {"a link to a file",
     [](const fs::path& at) {
         // The += works on a copy of the path, so the fourth row writes "4.real" beside the link
         // "4".
         Write(fs::path(at) += ".real", "kept");
         // The target is a bare file name because a relative link is resolved from the folder that
         // holds the link.
         fs::create_symlink(fs::path(at).filename() += ".real", at);
     },
     Status::Read, "kept", ""},
    {"nothing", [](const fs::path&) {}, Status::Missing, "", "No such file or directory"},
    {"a byte over the limit", [](const fs::path& at) { Write(at, std::string(Most + 1, 'x')); }, Status::TooLarge, "",
     "a file of 17 bytes, where at most 16 are expected"},
    {"a sparse file of 2 GB",
     [](const fs::path& at) {
         // resize_file needs an existing file. Growing it writes no data, so 2 << 30 = 2147483648
         // bytes cost almost nothing, and the size no longer fits a signed 32-bit integer.
         Write(at, "");
         fs::resize_file(at, std::uintmax_t{2} << 30);
     },
     Status::TooLarge, "", "a file of 2147483648 bytes, where at most 16 are expected"},
    {"a folder", [](const fs::path& at) { fs::create_directory(at); }, Status::NotAFile, "", "a folder"},
    {"a FIFO", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, Status::NotAFile, "", "a FIFO"},
    {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, Status::NotAFile, "",
     "a link to a character device"},
    {"a link to nothing", [](const fs::path& at) { fs::create_symlink("gone", at); }, Status::NotAFile, "",
     "a link to nothing"},
};

TEST(RegularFileTest, ReadsOnlyARegularFileWithinItsLimit) {
    const Testing::TemporaryFolder folder;
    int number = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        // Rows share the folder, so each gets its own number, starting at "1".
        const fs::path at = folder.Path() / std::to_string(++number);
        c.make(at);
        const RegularFile read = ReadRegularFile(at, Most);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.text, c.text);
        EXPECT_EQ(read.what, c.what);
    }
}

// A data file may be read under a limit of megabytes, and a sound under more: what is read takes the file's own size.
TEST(RegularFileTest, ASmallFileUnderALargeLimitTakesOnlyItsOwnSize) {
    const Testing::TemporaryFolder folder;
    Write(folder.Path() / "small", "{\"a\": 1}");
    const RegularFile read = ReadRegularFile(folder.Path() / "small", std::size_t{256} << 20);
    EXPECT_EQ(read.text, "{\"a\": 1}");
    // The text is 8 bytes and the limit 268435456. The bound leaves room for the string's own
    // rounding but not for a buffer of the limit's size.
    EXPECT_LT(read.text.capacity(), 4096u);
}

}  // namespace
}  // namespace Engine
