// The save disk's syncs as the system sees them. The test program is linked with --wrap for fsync, rename and link
// (see tests/CMakeLists.txt), so that each call of the engine comes here first and is written down with the path it
// acted on.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>

#include "engine/storage/SaveDisk.h"
#include "tests/support/RunTest.h"

namespace {

namespace fs = std::filesystem;

struct Call {
    std::string name;
    fs::path path;
    fs::path to;
};

std::mutex callsMutex;
std::vector<Call> calls;
std::atomic<bool> recording = false;
/// As on a file system that has no hard links.
std::atomic<bool> noLinks = false;

fs::path Canonical(const fs::path& path) {
    std::error_code ignored;
    return fs::weakly_canonical(path, ignored);
}

void Record(Call call) {
    if (!recording) return;
    const std::lock_guard lock(callsMutex);
    calls.push_back(std::move(call));
}

}  // namespace

extern "C" {
int __real_fsync(int descriptor);
int __real_rename(const char* from, const char* to);
int __real_link(const char* from, const char* to);

int __wrap_fsync(int descriptor) {
    std::array<char, 4096> path{};
    const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path.data(), path.size() - 1);
    Record({"fsync", length > 0 ? fs::path(std::string(path.data(), length)) : fs::path()});
    return __real_fsync(descriptor);
}

int __wrap_rename(const char* from, const char* to) {
    const int result = __real_rename(from, to);
    if (result == 0) Record({"rename", Canonical(from), Canonical(to)});
    return result;
}

int __wrap_link(const char* from, const char* to) {
    if (noLinks) {
        errno = EPERM;
        return -1;
    }
    return __real_link(from, to);
}
}

namespace Engine {
namespace {

class DiskSyncs : public Testing::RunTest {
protected:
    ~DiskSyncs() override {
        recording = false;
        noLinks = false;
    }

    static fs::path Folder() { return Canonical(Run::Current().setup.saveFolder); }

    /// Stores the files in one frame and lets them land, writing down what the disk was asked to do meanwhile.
    void Land(const std::vector<std::string>& files) {
        {
            const std::lock_guard lock(callsMutex);
            calls.clear();
        }
        recording = true;
        for (const std::string& file : files) Run::Get<SaveDisk>().Store(file, "text of " + file);
        Frames();
        ASSERT_TRUE(Run::Get<SaveDisk>().Wait());
        recording = false;
    }

    /// Where the call is, or -1.
    static long Find(const std::string& name, const fs::path& path, const fs::path& to = {}) {
        const std::lock_guard lock(callsMutex);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].name == name && calls[i].path == path && (to.empty() || calls[i].to == to)) {
                return static_cast<long>(i);
            }
        }
        return -1;
    }
    static long LastSync(const fs::path& path) {
        const std::lock_guard lock(callsMutex);
        for (std::size_t i = calls.size(); i-- > 0;) {
            if (calls[i].name == "fsync" && calls[i].path == path) return static_cast<long>(i);
        }
        return -1;
    }

    /// The new text is synced before it takes the file's name, and the folder after.
    static long ExpectRenamedBetweenSyncs(const fs::path& file) {
        SCOPED_TRACE(file.string());
        const fs::path temporary = file.string() + ".new";
        const long rename = Find("rename", temporary, file);
        EXPECT_GE(rename, 0);
        const long synced = Find("fsync", temporary);
        EXPECT_GE(synced, 0);
        EXPECT_LT(synced, rename);
        EXPECT_GT(LastSync(file.parent_path()), rename);
        return rename;
    }
};

TEST_F(DiskSyncs, EveryFileIsSyncedBeforeItsRenameAndEveryFolderMadeOrChangedAfter) {
    Land({"New/Deeper/A.save", "B.save"});
    const fs::path record = Folder() / "Stores.group";
    const long recorded = ExpectRenamedBetweenSyncs(record);
    for (const fs::path& file : {Folder() / "New/Deeper/A.save", Folder() / "B.save"}) {
        EXPECT_GT(ExpectRenamedBetweenSyncs(file), recorded);
    }
    // The folders made, and the one that holds them, before the record points into them.
    for (const fs::path& folder : {Folder() / "New/Deeper", Folder() / "New", Folder()}) {
        SCOPED_TRACE(folder.string());
        const long synced = Find("fsync", folder);
        EXPECT_GE(synced, 0);
        EXPECT_LT(synced, recorded);
    }

    // Where a second name for the file is impossible, its previous version is a copy, synced before the file changes.
    Land({"Other/C.save"});
    noLinks = true;
    Land({"Other/C.save"});
    const fs::path file = Folder() / "Other/C.save";
    const long renamed = ExpectRenamedBetweenSyncs(file);
    const long copied = Find("fsync", file.string() + ".previous");
    EXPECT_GE(copied, 0);
    EXPECT_LT(copied, renamed);
}

}  // namespace
}  // namespace Engine
