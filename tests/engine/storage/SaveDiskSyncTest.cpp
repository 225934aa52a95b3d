// The save disk as the system sees it. The test program is linked with --wrap for fsync and for the *at calls that the
// save disk makes (see tests/CMakeLists.txt), so that each call of the engine comes here first and is written down
// with the path it acted on.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <fstream>
#include <mutex>

#include "engine/storage/SaveDisk.h"
#include "tests/support/RunTest.h"

namespace {

namespace fs = std::filesystem;

struct Call {
    std::string name;
    fs::path path;
    fs::path to;
    int flags = 0;
};

std::mutex callsMutex;
std::vector<Call> calls;
std::atomic<bool> recording = false;
/// As on a file system that has no hard links.
std::atomic<bool> noLinks = false;
/// As on a file system that refuses some names: creating a file whose name holds this fails with EINVAL.
std::string refusedName;

fs::path Canonical(const fs::path& path) {
    std::error_code ignored;
    return fs::weakly_canonical(path, ignored);
}

fs::path PathOf(int folder, const char* name) {
    if (folder == AT_FDCWD || name[0] == '/') return Canonical(name);
    std::array<char, 4096> path{};
    const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", folder).c_str(), path.data(), path.size() - 1);
    return length > 0 ? Canonical(fs::path(std::string(path.data(), length)) / name) : fs::path(name);
}

void Record(Call call) {
    if (!recording) return;
    const std::lock_guard lock(callsMutex);
    calls.push_back(std::move(call));
}

}  // namespace

extern "C" {
int __real_fsync(int descriptor);
int __real_renameat(int fromFolder, const char* from, int toFolder, const char* to);
int __real_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
int __real_unlinkat(int folder, const char* name, int flags);
int __real_mkdirat(int folder, const char* name, mode_t mode);
int __real_openat(int folder, const char* name, int flags, ...);

int __wrap_fsync(int descriptor) {
    std::array<char, 4096> path{};
    const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", descriptor).c_str(), path.data(), path.size() - 1);
    Record({"fsync", length > 0 ? fs::path(std::string(path.data(), length)) : fs::path()});
    return __real_fsync(descriptor);
}

int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    const fs::path fromPath = PathOf(fromFolder, from);
    const fs::path toPath = PathOf(toFolder, to);
    const int result = __real_renameat(fromFolder, from, toFolder, to);
    if (result == 0) Record({"rename", fromPath, toPath});
    return result;
}

int __wrap_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (noLinks) {
        errno = EPERM;
        return -1;
    }
    Record({"link", PathOf(fromFolder, from), PathOf(toFolder, to), flags});
    return __real_linkat(fromFolder, from, toFolder, to, flags);
}

int __wrap_unlinkat(int folder, const char* name, int flags) {
    Record({"unlink", PathOf(folder, name)});
    return __real_unlinkat(folder, name, flags);
}

int __wrap_mkdirat(int folder, const char* name, mode_t mode) {
    Record({"mkdir", PathOf(folder, name)});
    return __real_mkdirat(folder, name, mode);
}

int __wrap_openat(int folder, const char* name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
        if (recording && !refusedName.empty() && std::string_view(name).find(refusedName) != std::string_view::npos) {
            errno = EINVAL;
            return -1;
        }
        Record({"create", PathOf(folder, name), {}, flags});
    }
    return __real_openat(folder, name, flags, mode);
}
}

namespace Engine {
namespace {

class DiskSyncs : public Testing::RunTest {
protected:
    ~DiskSyncs() override {
        recording = false;
        noLinks = false;
        refusedName.clear();
    }

    static fs::path Folder() { return Canonical(Run::Current().setup.saveFolder); }

    /// Stores the files in one frame and lets them land, writing down what the disk was asked to do meanwhile.
    void Land(const std::vector<std::string>& files, bool afresh = true) {
        if (afresh) {
            const std::lock_guard lock(callsMutex);
            calls.clear();
        }
        ++_stores;
        recording = true;
        for (const std::string& file : files) Run::Get<SaveDisk>().Store(file, fmt::format("{} {}", file, _stores));
        Frames();
        ASSERT_TRUE(Run::Get<SaveDisk>().Wait());
        recording = false;
    }

    /// Where the first such call is, or -1.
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
    /// The first sync of the path after the call at `after`, or -1.
    static long SyncAfter(const fs::path& path, long after) {
        const std::lock_guard lock(callsMutex);
        for (auto i = static_cast<std::size_t>(after + 1); i < calls.size(); ++i) {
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

private:
    int _stores = 0;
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
    const long copied = Find("fsync", file.string() + ".previous.new");
    EXPECT_GE(copied, 0);
    EXPECT_LT(copied, renamed);
}

TEST_F(DiskSyncs, ANewFolderAtTheTopIsSyncedWithTheSaveFolderBeforeItsOnlyFileIsPutInPlace) {
    Land({"Top/A.save"});
    const long made = Find("mkdir", Folder() / "Top");
    ASSERT_GE(made, 0);
    const long renamed = Find("rename", Folder() / "Top/A.save.new", Folder() / "Top/A.save");
    const long synced = SyncAfter(Folder(), made);
    EXPECT_GE(synced, 0);
    EXPECT_LT(synced, renamed);
}

TEST_F(DiskSyncs, TheSaveFolderIsSyncedAfterTheRecordIsDroppedBeforeAnyLaterNewText) {
    Land({"A.save", "B.save"});
    Land({"C.save"}, false);
    const long dropped = Find("unlink", Folder() / "Stores.group");
    ASSERT_GE(dropped, 0);
    const long synced = SyncAfter(Folder(), dropped);
    EXPECT_GE(synced, 0);
    EXPECT_LT(synced, Find("create", Folder() / "C.save.new"));
}

TEST_F(DiskSyncs, EveryFileIsCreatedAfreshAndNothingOutsideTheSaveFolderIsTouched) {
    // A second name of a file outside, planted where the new texts go.
    const fs::path outside = Folder().parent_path() / fmt::format("{}.outside", Folder().filename().string());
    std::ofstream(outside) << "not a save";
    Land({"Saves/A.save", "B.save"});
    for (const fs::path planted : {"Saves/A.save.new", "Stores.group.new", "B.save.previous.new"}) {
        fs::create_hard_link(outside, Folder() / planted);
    }
    Land({"Saves/A.save", "B.save"});
    Land({"B.save"});
    {
        const std::lock_guard lock(callsMutex);
        for (const Call& call : calls) {
            SCOPED_TRACE(fmt::format("{} {}", call.name, call.path.string()));
            EXPECT_TRUE(call.path == Folder() || call.path.string().starts_with(Folder().string() + "/"));
            if (call.name == "create") {
                EXPECT_EQ(call.flags & (O_EXCL | O_NOFOLLOW), O_EXCL | O_NOFOLLOW);
            }
            if (call.name == "link") {
                EXPECT_EQ(call.flags, 0) << "a link made through a link";
            }
        }
    }
    std::ifstream stream(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "not a save");
    fs::remove(outside);
}

TEST_F(DiskSyncs, ANameThatTheFileSystemRefusesHoldsBackOnlyThatFile) {
    refusedName = "Bad";
    recording = true;
    Run::Get<SaveDisk>().Store("Bad.save", "b");
    Run::Get<SaveDisk>().Store("Good.save", "g");
    Frames();
    EXPECT_FALSE(Run::Get<SaveDisk>().Wait());
    recording = false;
    EXPECT_EQ(Run::Get<SaveDisk>().Waiting(), 1u);
    EXPECT_EQ(Run::Get<SaveDisk>().CurrentTrouble(), SaveDisk::Trouble::Failing);
    // Tried again with the next group, which lands.
    recording = true;
    Run::Get<SaveDisk>().Store("Good.save", "g2");
    EXPECT_FALSE(Run::Get<SaveDisk>().Wait());
    std::ifstream good(Folder() / "Good.save");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(good), {}), "g2");
    EXPECT_FALSE(fs::exists(Folder() / "Bad.save"));
    EXPECT_THAT(Log::Recent(), testing::Contains(testing::Field(&Log::Line::text, testing::HasSubstr("Bad.save"))));
    recording = false;
}

}  // namespace
}  // namespace Engine
