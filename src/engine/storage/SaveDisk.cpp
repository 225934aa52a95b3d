#include "engine/storage/SaveDisk.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ranges>
#include <set>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/Run.h"
#include "engine/storage/SaveFolderLock.h"

// How a group reaches the disk, one stage after the other (`Stage`, each left in one place: GroupOnDisk::Advance).
//
// Waiting: each file's new text is written beside it as NAME.new, created afresh (whatever was there is removed or set
//   aside first, so that nothing planted there is written through), and synced, together with every folder that this
//   made and the one that holds it. A group of one file then commits by its rename; a larger group writes one small
//   record of its files and syncs it, and that record is its commit. A failure before the commit removes the new texts:
//   the group is tried again whole.
// Committing: every file of the group is carried out: NAME gets the second name NAME.previous.new (or a synced copy),
//   NAME.new is renamed over NAME, and NAME.previous.new over NAME.previous. Carrying out a file again does it again
//   correctly, whichever of its steps were done, so that nothing is removed any more and a failure only waits for the
//   next attempt. The launch carries out a record it finds in the same way, before anything is read.
// Committed: the folders of the renames are synced and the record is dropped. The save folder's sync after the drop is
//   owed, and paid before any later group writes a new text; a sync that is owed stays owed until it is done.
//
// Every folder below the save folder is reached from the save folder itself, one name at a time, and a link there is
// never followed: a file behind one is refused on its own, and a record that names a path through one is set aside.
//
// Every error is sorted by ScopeOf: one that concerns this file only (its folder cannot be made, or refuses it, or its
// name) takes the file out of the group and holds it aside with its latest text, and the rest of the group goes on.
// It is tried again with every later group and every wait, and a later store of it replaces the held text. Any other
// failure (a full disk, an error of the device, a sync that fails) holds the whole group back until the next group or
// wait, so that a group never lands in part because the disk had a bad moment.

namespace Engine {

namespace fs = std::filesystem;
using Operation = SaveDisk::Operation;
using Trouble = SaveDisk::Trouble;
using Clock = std::chrono::steady_clock;

namespace {

/// Where a group stands; see above.
enum class Stage { Waiting, Committing, Committed, Landed };

/// How an attempt at the first group ended; Write handles each in one place.
enum class Outcome {
    Landed,
    /// Landed, but for files that the disk refused on their own: they are held aside.
    LandedButRefused,
    /// Nothing of it is in place: it is tried again whole.
    FailedBeforeCommit,
    /// It counts as stored: the next attempt finishes it.
    FailedAfterCommit,
};

/// The steps of the disk work, for sorting their errors.
enum class Step { Prepare, KeepPrevious, Record, CarryOut, DropRecord };
enum class Scope { ThisFile, Disk };

}  // namespace

struct SaveDisk::Shared {
    struct Refusal {
        std::string reason;
        std::error_code error;
    };
    struct Queued {
        Group files;
        /// The writer has begun on it: nothing more joins it.
        bool started = false;
        Stage stage = Stage::Waiting;
        /// Its files that are to be put in place, from its commit on; the others are refused.
        std::vector<std::string> ready;
        std::map<std::string, Refusal> refused;
        /// It commits by a record in the save folder, rather than as one file.
        bool recorded = false;
        /// Files whose text before the store the writer has read, into `before`.
        std::set<std::string> readBefore;
        bool failureLogged = false;
    };
    struct Message {
        Log::Level level;
        std::string text;
    };

    explicit Shared(fs::path saveFolder) : folder(std::move(saveFolder)) {}

    const fs::path folder;
    /// Taken as the save disk is made, before anything in the folder is read, and let go of only once the writer is
    /// done with it; none when the folder could not be made.
    std::optional<SaveFolderLock> folderLock;
    std::mutex mutex;
    /// Wakes the writer when there is something to try, and whoever waits when the writer has done what it could.
    std::condition_variable changed;
    /// Oldest first. The first stays while the writer works on it, with `writing` set.
    std::deque<Queued> queue;
    /// Files that their folder refused, each with its latest text, waiting for the next group.
    Group held;
    std::set<std::string> warnedOf;
    bool writing = false;
    /// The first failed as a whole and waits for a later group, or a wait, before it is tried again.
    bool blocked = false;
    /// The save disk is gone: the writer stops at its next operation.
    std::atomic<bool> ending = false;
    /// What each file held when the writer last took up a plain store of it: what is to become its previous version.
    std::map<std::string, RegularFile> before;
    Trouble trouble = Trouble::None;
    FailureRule failsWhen;
    std::vector<Message> messages;

    // Only the disk work sees these, first at the launch and then on the writer thread.
    /// Folders below the save folder ("" for itself) whose sync is owed.
    std::set<std::string> owedSyncs;
    /// The launch could not finish a record: the writer does, before anything else.
    bool recordLeft = false;
};

namespace {

constexpr std::string_view PreviousEnding = ".previous";
constexpr std::string_view TemporaryEnding = ".new";
/// Followed by a number: what was found damaged, or in the way, and kept.
constexpr std::string_view DamagedEnding = ".damaged-";
/// At the top of the save folder, where no save file of the game lies.
constexpr std::string_view RecordName = "Stores.group";
constexpr int MostAsides = 10'000;

std::string Beside(std::string name, std::string_view ending) {
    return name += ending;
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::system_error(errno, std::generic_category(), std::string(what));
}

void Require(bool succeeded, std::string_view what) {
    if (!succeeded) Fail(what);
}

/// Whether the disk gives that name to a file of its own beside a save file: a save file of that name would meet it.
bool IsDiskOwn(std::string_view name) {
    if (name.ends_with(PreviousEnding) || name.ends_with(TemporaryEnding)) return true;
    const std::size_t digits = name.find_last_not_of("0123456789");
    return digits != std::string_view::npos && digits + 1 < name.size() &&
           name.substr(0, digits + 1).ends_with(DamagedEnding);
}

/// Whether an error of the step concerns this one file, which the disk refuses and will go on refusing, or the disk
/// as a whole. The one place that decides it.
Scope ScopeOf(Step step, const std::error_code& error) {
    // The record and its drop belong to no one file.
    if (step == Step::Record || step == Step::DropRecord) return Scope::Disk;
    static const std::set<std::errc> refusals{
        std::errc::permission_denied,
        std::errc::operation_not_permitted,
        std::errc::not_a_directory,
        std::errc::is_a_directory,
        std::errc::filename_too_long,
        std::errc::too_many_symbolic_link_levels,
        std::errc::read_only_file_system,
        // Names that a strict file system refuses.
        std::errc::invalid_argument,
        std::errc::illegal_byte_sequence,
        // No free name to set something in its way aside.
        std::errc::file_exists,
    };
    const bool refused =
        error.category() == std::generic_category() && refusals.contains(static_cast<std::errc>(error.value()));
    return refused ? Scope::ThisFile : Scope::Disk;
}

Trouble TroubleOf(const std::error_code& error) {
    if (error.category() != std::generic_category()) return Trouble::Failing;
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return Trouble::Full;
        case EROFS: return Trouble::ReadOnly;
        case EACCES:
        case EPERM: return Trouble::NotAllowed;
        default: return Trouble::Failing;
    }
}

/// Only a regular file of at most the largest size is read: a FIFO there would hang the game, and a device or a sparse
/// file would fill its memory.
RegularFile ReadOnDisk(const fs::path& path) {
    return ReadRegularFile(path, SaveDisk::LargestFile);
}

/// An open folder.
class Folder {
public:
    explicit Folder(int descriptor) : _descriptor(descriptor) {}
    Folder(Folder&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Folder& operator=(Folder&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        if (_descriptor >= 0) close(_descriptor);
    }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

/// The kind of what stands at the name (S_IFREG, S_IFDIR...), never through a link; 0 when nothing does.
mode_t KindAt(int folder, const std::string& name) {
    struct stat found {};
    if (fstatat(folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0) return found.st_mode & S_IFMT;
    if (errno == ENOENT) return 0;
    Fail(fmt::format("look at {}", name));
}

/// The first NAME.damaged-N beside the name that nothing holds; none when the folder cannot be looked into, or holds a
/// great many of them already, so that no caller loops for long. `sameFile`, when given, is set when one of them is
/// that file already (a damaged file kept before).
std::optional<std::string> FreeNameAside(int folder, const std::string& name, const struct stat* sameAs = nullptr,
                                         bool* sameFile = nullptr) {
    for (int number = 1; number <= MostAsides; ++number) {
        std::string aside = Beside(name, fmt::format("{}{}", DamagedEnding, number));
        struct stat found {};
        if (fstatat(folder, aside.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) return aside;
            return std::nullopt;
        }
        if (sameAs && found.st_dev == sameAs->st_dev && found.st_ino == sameAs->st_ino) {
            *sameFile = true;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// The save folder itself, which may be a link; nothing when it is not there (and `make` is false).
std::optional<Folder> OpenSaveFolder(const fs::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) return Folder(folder);
    if (errno == ENOENT) return std::nullopt;
    Fail(fmt::format("open the save folder {}", path.string()));
}

/// A folder below the save folder ("" for itself), reached one name at a time through no link; nothing when one of
/// them is missing.
std::optional<Folder> OpenFolder(const Folder& top, const std::string& below) {
    Folder folder(dup(top.Descriptor()));
    Require(folder.Descriptor() >= 0, "open the save folder");
    std::string reached;
    for (const fs::path& part : fs::path(below)) {
        reached = reached.empty() ? part.string() : reached + "/" + part.string();
        const int next = openat(folder.Descriptor(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT) return std::nullopt;
        if (next < 0 && (errno == ELOOP || (errno == ENOTDIR && KindAt(folder.Descriptor(), part) == S_IFLNK))) {
            errno = ELOOP;
            Fail(fmt::format("{} is a link, which the game does not follow", reached));
        }
        Require(next >= 0, fmt::format("open the folder {}", reached));
        folder = Folder(next);
    }
    return folder;
}

std::string FolderOf(const std::string& file) {
    return fs::path(file).parent_path().string();
}

std::optional<Folder> OpenFolderOf(const Folder& top, const std::string& file) {
    return OpenFolder(top, FolderOf(file));
}

/// The disk work of the writer, and of a launch that finds a record. Knows nothing of the run.
class GroupOnDisk {
public:
    using Queued = SaveDisk::Shared::Queued;

    GroupOnDisk(SaveDisk::Shared& shared, SaveDisk::FailureRule failsWhen, std::vector<std::string>& said)
        : _shared(shared), _folder(shared.folder), _failsWhen(std::move(failsWhen)), _said(said) {}

    /// Takes the group as far as it goes. Throws when it stops short: the group's stage says where.
    Outcome Advance(Queued& group) {
        PayOwedSyncs();
        if (_shared.recordLeft) FinishLaunch();
        Folder top = MakeSaveFolder();
        if (group.stage == Stage::Waiting) Commit(top, group);
        if (group.stage == Stage::Committing) {
            for (const std::string& file : group.ready) {
                if (group.refused.contains(file)) continue;
                Attempt(Step::CarryOut, file, group.refused, [&] { CarryOut(top, file, IsPlain(group, file)); });
                if (group.refused.contains(file)) DropNewText(top, file, false);
            }
            group.stage = Stage::Committed;
        }
        if (group.stage == Stage::Committed) {
            PayOwedSyncs();
            if (group.recorded) DropRecord(top);
            group.stage = Stage::Landed;
        }
        return group.refused.empty() ? Outcome::Landed : Outcome::LandedButRefused;
    }

    /// The save folder, made with whatever is missing above it (the player's own folders, where links are followed).
    Folder MakeSaveFolder() {
        if (std::optional<Folder> top = OpenSaveFolder(_folder)) return *std::move(top);
        std::vector<fs::path> missing;
        for (fs::path path = _folder;; path = path.parent_path()) {
            struct stat found {};
            if (stat(path.c_str(), &found) == 0) {
                if (!S_ISDIR(found.st_mode)) {
                    errno = ENOTDIR;
                    Fail(fmt::format("make the folder {}", _folder.string()));
                }
                break;
            }
            if (errno != ENOENT || path == path.parent_path()) Fail(fmt::format("make the folder {}", path.string()));
            missing.push_back(path);
        }
        Begin(Operation::CreateFolder);
        for (auto path = missing.rbegin(); path != missing.rend(); ++path) {
            Require(mkdir(path->c_str(), 0755) == 0 || errno == EEXIST,
                    fmt::format("make the folder {}", path->string()));
        }
        for (const fs::path& path : missing) SyncFolder(path);
        if (!missing.empty()) SyncFolder(missing.back().parent_path());
        std::optional<Folder> top = OpenSaveFolder(_folder);
        if (!top) {
            errno = ENOENT;
            Fail(fmt::format("open the save folder {}", _folder.string()));
        }
        return *std::move(top);
    }

    /// At the launch, before anything is read: a record that a kill left is carried out, and then every new text that
    /// no record names is cleared away.
    void FinishLaunch() {
        _shared.recordLeft = true;
        const std::optional<Folder> top = OpenSaveFolder(_folder);
        if (!top) {
            _shared.recordLeft = false;
            return;
        }
        CarryOutRecord(*top);
        PayOwedSyncs();
        _shared.recordLeft = false;
        try {
            ClearLeftovers(*top, "");
        } catch (const std::system_error& error) {
            // What is left is harmless, and cleared by the next launch or by the next store of its file.
            _said.push_back(fmt::format("Could not clear what the last run left ({}).", error.what()));
        }
        PayOwedSyncs();
    }

    /// Removes what a group that failed before its commit wrote.
    void RemoveNewTexts(const Queued& group) const {
        const std::optional<Folder> top = OpenSaveFolder(_folder);
        if (!top) return;
        for (const auto& [file, store] : group.files) {
            try {
                if (const std::optional<Folder> folder = OpenFolderOf(*top, file)) {
                    RemoveFile(folder->Descriptor(), Beside(NameOf(file), TemporaryEnding));
                }
            } catch (const std::system_error&) {
                // The next launch clears it.
            }
        }
    }

private:
    static std::string NameOf(const std::string& file) { return fs::path(file).filename().string(); }

    static bool IsPlain(const Queued& group, const std::string& file) {
        const auto found = group.files.find(file);
        return found == group.files.end() || !found->second.repairs;
    }

    /// Runs one step of one file: an error that concerns this file only refuses it, and any other goes on up.
    template <class Work>
    static void Attempt(Step step, const std::string& file, std::map<std::string, SaveDisk::Shared::Refusal>& refused,
                        Work&& work) {
        try {
            work();
        } catch (const std::system_error& error) {
            if (ScopeOf(step, error.code()) == Scope::Disk) throw;
            refused.insert_or_assign(file, SaveDisk::Shared::Refusal{error.what(), error.code()});
        }
    }

    /// Writes the new texts, and commits them: by their record, or by the rename of the one file.
    void Commit(const Folder& top, Queued& group) {
        group.ready.clear();
        group.refused.clear();
        try {
            for (const auto& [file, store] : group.files) {
                Attempt(Step::Prepare, file, group.refused, [&] { Prepare(top, file, store); });
                if (group.refused.contains(file)) {
                    DropNewText(top, file, false);
                } else {
                    group.ready.push_back(file);
                }
            }
            group.recorded = group.ready.size() > 1;
            if (group.recorded) {
                // The new texts' own names must outlast a power cut before the record points at them.
                for (const std::string& file : group.ready) _shared.owedSyncs.insert(FolderOf(file));
                PayOwedSyncs();
                WriteRecord(top, group);
            }
        } catch (...) {
            if (group.stage == Stage::Waiting && !_shared.ending) RemoveNewTexts(group);
            throw;
        }
        group.stage = Stage::Committing;
        if (group.recorded) PayOwedSyncs();
    }

    void Prepare(const Folder& top, const std::string& file, const SaveDisk::Pending& store) {
        const Folder folder = MakeFolders(top, file);
        const int at = folder.Descriptor();
        const std::string name = NameOf(file);
        const std::string temporary = Beside(name, TemporaryEnding);
        ClearTheWay(at, temporary, file);
        WriteNew(at, temporary, store.text);
        if (!store.repairs) ReadBefore(file);
        const mode_t kind = KindAt(at, name);
        if (kind == 0) return;
        if (kind != S_IFREG) {
            // A folder or anything else made where the file goes since it was read: not ours to delete, and no
            // version of the file.
            SetAside(at, name, FolderOf(file), store.repairs ? "is damaged" : "was in the way");
        } else if (store.repairs) {
            KeepDamaged(at, name, file);
        }
    }

    /// What the file holds before the store lands, for Find: from now on the writer may change it.
    void ReadBefore(const std::string& file) {
        RegularFile found = ReadOnDisk(_folder / file);
        const std::lock_guard lock(_shared.mutex);
        _shared.before.insert_or_assign(file, std::move(found));
        _shared.queue.front().readBefore.insert(file);
    }

    /// Puts one file of a committed group in place. Done again, it does again what is left of it, and nothing more.
    void CarryOut(const Folder& top, const std::string& file, bool plain) {
        const std::optional<Folder> folder = OpenFolderOf(top, file);
        // A folder removed since holds nothing to keep, and must not hold back every later store.
        if (!folder) return;
        const int at = folder->Descriptor();
        const std::string name = NameOf(file);
        const std::string temporary = Beside(name, TemporaryEnding);
        const std::string previous = Beside(name, PreviousEnding);
        const std::string nextPrevious = Beside(previous, TemporaryEnding);
        if (KindAt(at, temporary) == S_IFREG) {
            const mode_t kind = KindAt(at, name);
            if (kind == S_IFDIR) {
                errno = EISDIR;
                Fail("a folder stands there");
            }
            if (kind != 0 && kind != S_IFREG) SetAside(at, name, FolderOf(file), "was in the way");
            if (plain && kind == S_IFREG) {
                ClearTheWay(at, nextPrevious, file);
                SecondName(at, name, nextPrevious);
            }
            Begin(Operation::Replace);
            Require(renameat(at, temporary.c_str(), at, name.c_str()) == 0, fmt::format("put {} in place", file));
        }
        if (KindAt(at, nextPrevious) == S_IFREG) {
            if (const mode_t kind = KindAt(at, previous); kind != 0 && kind != S_IFREG) {
                SetAside(at, previous, FolderOf(file), "was in the way");
            }
            Begin(Operation::KeepPrevious);
            Require(renameat(at, nextPrevious.c_str(), at, previous.c_str()) == 0,
                    fmt::format("keep the previous version of {}", file));
        }
        // Or a power cut could bring back the folder's old entries, and with them the old file.
        _shared.owedSyncs.insert(FolderOf(file));
    }

    /// A file that could not be put in place takes nothing with it: its new text is removed in the writer, which
    /// holds it in memory, and kept aside at the launch.
    void DropNewText(const Folder& top, const std::string& file, bool keep) {
        std::optional<Folder> folder;
        try {
            folder = OpenFolderOf(top, file);
        } catch (const std::system_error&) {
            // Then no new text of it can be there.
        }
        if (!folder) return;
        try {
            const std::string name = NameOf(file);
            RemoveFile(folder->Descriptor(), Beside(Beside(name, PreviousEnding), TemporaryEnding));
            const std::string temporary = Beside(name, TemporaryEnding);
            if (keep && KindAt(folder->Descriptor(), temporary) == S_IFREG) {
                SetAside(folder->Descriptor(), temporary, FolderOf(file), "could not be put in place");
            } else {
                RemoveFile(folder->Descriptor(), temporary);
            }
        } catch (const std::system_error& error) {
            _said.push_back(fmt::format("Could not clear the new text of {} ({}).", file, error.what()));
        }
    }

    /// Puts in place every file of a record that is found; nothing when there is none.
    void CarryOutRecord(const Folder& top) {
        const std::string record(RecordName);
        if (KindAt(top.Descriptor(), record) == 0) return;
        std::vector<std::pair<std::string, bool>> files;
        const RegularFile found = ReadOnDisk(_folder / record);
        if (!found.Read()) {
            // Written beside and renamed into place, it is whole unless something else wrote it. Set aside, not
            // dropped, since it is not ours then, and a folder there could not be dropped at all.
            return SetAside(top.Descriptor(), record, "", fmt::format("is no record of stores ({})", found.what));
        }
        try {
            const nlohmann::json parsed = nlohmann::json::parse(found.text);
            // A list of files, each to keep its previous version; a repair is {"repair": FILE}.
            for (const auto& entry : parsed) {
                if (entry.is_object()) {
                    files.emplace_back(entry.at("repair").get<std::string>(), false);
                } else {
                    files.emplace_back(entry.get<std::string>(), true);
                }
            }
        } catch (const nlohmann::json::exception&) {
            return SetAside(top.Descriptor(), record, "", "is damaged");
        }
        for (const auto& [file, plain] : files) {
            if (!SaveDisk::IsInside(file)) continue;
            // Whatever else is wrong with a file's way is that file's own, and refuses it below.
            try {
                OpenFolderOf(top, file);
            } catch (const std::system_error& error) {
                if (error.code() == std::errc::too_many_symbolic_link_levels) {
                    return SetAside(top.Descriptor(), record, "", fmt::format("names {} through a link", file));
                }
            }
        }
        std::map<std::string, SaveDisk::Shared::Refusal> refused;
        for (const auto& [file, plain] : files) {
            if (!SaveDisk::IsInside(file)) continue;
            Attempt(Step::CarryOut, file, refused, [&] { CarryOut(top, file, plain); });
        }
        for (const auto& [file, refusal] : refused) {
            _said.push_back(fmt::format("Could not put {} in place ({}).", file, refusal.reason));
            DropNewText(top, file, true);
        }
        PayOwedSyncs();
        DropRecord(top);
    }

    void DropRecord(const Folder& top) {
        Begin(Operation::DropRecord);
        Require(unlinkat(top.Descriptor(), std::string(RecordName).c_str(), 0) == 0 || errno == ENOENT,
                "drop the record");
        // Or a power cut could bring the record back over the next group's new texts.
        _shared.owedSyncs.insert("");
    }

    /// New texts that no record names: a kill cut their group short before its commit. A previous version waiting
    /// beside a file whose new text is gone belongs to a group of one that was renamed, and is put in place.
    void ClearLeftovers(const Folder& folder, const std::string& below) {
        std::vector<std::string> names;
        {
            const int copy = dup(folder.Descriptor());
            if (copy < 0) return;
            DIR* listing = fdopendir(copy);
            if (!listing) {
                close(copy);
                return;
            }
            while (const dirent* entry = readdir(listing)) {
                const std::string name = entry->d_name;
                if (name == "." || name == "..") continue;
                names.push_back(name);
            }
            closedir(listing);
        }
        const int at = folder.Descriptor();
        const auto fileOf = [&](const std::string& name) { return below.empty() ? name : below + "/" + name; };
        const std::string nextPrevious = Beside(std::string(PreviousEnding), TemporaryEnding);
        for (const std::string& name : names) {
            if (!name.ends_with(nextPrevious) || KindAt(at, name) != S_IFREG) continue;
            const std::string file = name.substr(0, name.size() - nextPrevious.size());
            if (KindAt(at, Beside(file, TemporaryEnding)) == S_IFREG) {
                RemoveFile(at, name);
            } else if (renameat(at, name.c_str(), at, Beside(file, PreviousEnding).c_str()) == 0) {
                _shared.owedSyncs.insert(below);
            }
        }
        for (const std::string& name : names) {
            const mode_t kind = KindAt(at, name);
            // What was set aside is kept as it was found.
            if (name.find(DamagedEnding) != std::string::npos) continue;
            if (kind == S_IFDIR) {
                const int inside = openat(at, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inside >= 0) ClearLeftovers(Folder(inside), fileOf(name));
            } else if (kind == S_IFREG && name.ends_with(TemporaryEnding) && !name.ends_with(nextPrevious)) {
                RemoveFile(at, name);
            }
        }
    }

    static void RemoveFile(int folder, const std::string& name) {
        if (KindAt(folder, name) == S_IFREG) unlinkat(folder, name.c_str(), 0);
    }

    void Begin(Operation operation) const {
        const auto stop = [&] {
            if (_shared.ending) {
                throw std::system_error(std::make_error_code(std::errc::operation_canceled), "the game has ended");
            }
        };
        stop();
        if (_failsWhen && _failsWhen(operation)) {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                                    std::string(EnumName(operation)));
        }
        stop();
    }

    /// Makes what is missing of the file's folder below the save folder, and owes a sync to each folder made and the
    /// one that holds it, so that a power cut cannot drop a new folder while later stores survive.
    Folder MakeFolders(const Folder& top, const std::string& file) {
        Begin(Operation::CreateFolder);
        fs::path reached;
        for (const fs::path& part : fs::path(file).parent_path()) {
            const std::optional<Folder> holder = OpenFolder(top, reached.string());
            if (!holder) {
                errno = ENOENT;
                Fail(fmt::format("make the folder {}", reached.string()));
            }
            if (KindAt(holder->Descriptor(), part) == 0) {
                Require(mkdirat(holder->Descriptor(), part.c_str(), 0755) == 0 || errno == EEXIST,
                        fmt::format("make the folder {}", (reached / part).string()));
                _shared.owedSyncs.insert(reached.string());
                _shared.owedSyncs.insert((reached / part).string());
            }
            reached /= part;
        }
        if (!_shared.owedSyncs.empty()) PayOwedSyncs();
        std::optional<Folder> folder = OpenFolderOf(top, file);
        if (!folder) {
            errno = ENOENT;
            Fail(fmt::format("make the folder {}", reached.string()));
        }
        return *std::move(folder);
    }

    /// Our own leftover of a store that a kill cut short is a plain file, which is removed: a new text is always
    /// written afresh, so that a second name planted there is never written through. Anything else there is not ours
    /// to delete, and would block the file's stores for good.
    void ClearTheWay(int folder, const std::string& name, const std::string& file) {
        const mode_t kind = KindAt(folder, name);
        if (kind == S_IFREG) {
            Begin(Operation::Open);
            Require(unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT, fmt::format("remove {}", name));
        } else if (kind != 0) {
            SetAside(folder, name, FolderOf(file), "was in the way");
        }
    }

    /// Moves what stands at the name in the folder `below` the save folder out of the way, for good.
    void SetAside(int folder, const std::string& name, const std::string& below, std::string_view why) {
        Begin(Operation::SetAside);
        const std::optional<std::string> aside = FreeNameAside(folder, name);
        if (!aside) NoFreeName(below, name);
        Require(renameat(folder, name.c_str(), folder, aside->c_str()) == 0,
                fmt::format("set {} aside", (fs::path(below) / name).string()));
        _said.push_back(fmt::format("{} {}; it is kept as {}.", name, why, (_folder / below / *aside).string()));
    }

    [[noreturn]] static void NoFreeName(const std::string& below, const std::string& name) {
        throw std::system_error(std::make_error_code(std::errc::file_exists),
                                fmt::format("find a free name to set {} aside: all {} are taken",
                                            (fs::path(below) / name).string(), MostAsides));
    }

    void WriteNew(int folder, const std::string& name, const std::string& text) const {
        Begin(Operation::Open);
        const int file = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        Require(file >= 0, "open");
        try {
            Begin(Operation::Write);
            for (std::size_t written = 0; written < text.size();) {
                const ssize_t count = write(file, text.data() + written, text.size() - written);
                if (count < 0 && errno == EINTR) continue;
                Require(count > 0, "write");
                written += static_cast<std::size_t>(count);
            }
        } catch (...) {
            close(file);
            throw;
        }
        SyncAndClose(file, Operation::Sync);
    }

    /// A second name for the file as it is, so that the file itself is there at every moment. Some file systems can
    /// only copy; the copy is synced as the file is.
    void SecondName(int folder, const std::string& name, const std::string& second) const {
        Begin(Operation::KeepPrevious);
        if (linkat(folder, name.c_str(), folder, second.c_str(), 0) == 0) return;
        const int source = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        Require(source >= 0, "open for a copy");
        std::string text;
        try {
            std::array<char, 1 << 16> buffer{};
            for (;;) {
                const ssize_t count = read(source, buffer.data(), buffer.size());
                if (count < 0 && errno == EINTR) continue;
                Require(count >= 0, "read for a copy");
                if (count == 0) break;
                text.append(buffer.data(), static_cast<std::size_t>(count));
            }
        } catch (...) {
            close(source);
            throw;
        }
        close(source);
        WriteNew(folder, second, text);
    }

    /// The damaged file keeps its place until the repair is renamed over it: a kill in between leaves it readable.
    /// Kept once, however often the repair is tried.
    void KeepDamaged(int folder, const std::string& name, const std::string& file) {
        Begin(Operation::SetAside);
        struct stat damaged {};
        Require(fstatat(folder, name.c_str(), &damaged, AT_SYMLINK_NOFOLLOW) == 0, "look at the damaged file");
        bool kept = false;
        const std::optional<std::string> aside = FreeNameAside(folder, name, &damaged, &kept);
        if (kept) return;
        if (!aside) NoFreeName(FolderOf(file), name);
        SecondName(folder, name, *aside);
        _said.push_back(fmt::format("{} is damaged; it is kept as {}.", name,
                                    (_folder / fs::path(file).parent_path() / *aside).string()));
    }

    void WriteRecord(const Folder& top, Queued& group) {
        const std::string record(RecordName);
        const std::string temporary = Beside(record, TemporaryEnding);
        nlohmann::json files = nlohmann::json::array();
        for (const std::string& file : group.ready) {
            if (IsPlain(group, file)) {
                files.push_back(file);
            } else {
                files.push_back({{"repair", file}});
            }
        }
        try {
            ClearTheWay(top.Descriptor(), temporary, temporary);
            WriteNew(top.Descriptor(), temporary, files.dump());
            Begin(Operation::Replace);
        } catch (const std::system_error& error) {
            throw std::system_error(error.code(), fmt::format("write the record: {}", error.what()));
        }
        // From the rename on, the group counts as stored, unless the rename surely did not happen.
        if (renameat(top.Descriptor(), temporary.c_str(), top.Descriptor(), record.c_str()) != 0) {
            const int error = errno;
            if (KindAt(top.Descriptor(), temporary) == S_IFREG) {
                errno = error;
                Fail("rename the record");
            }
        }
        group.stage = Stage::Committing;
        _shared.owedSyncs.insert("");
    }

    /// Syncs every folder whose sync is owed, oldest debts too. A folder that is gone, or is a link now, holds
    /// nothing of ours.
    void PayOwedSyncs() {
        while (!_shared.owedSyncs.empty()) {
            const std::string below = *_shared.owedSyncs.begin();
            std::optional<Folder> folder;
            if (std::optional<Folder> top = OpenSaveFolder(_folder)) {
                try {
                    folder = OpenFolder(*top, below);
                } catch (const std::system_error&) {
                    folder.reset();
                }
            }
            if (folder) Sync(folder->Descriptor(), Operation::SyncFolder);
            _shared.owedSyncs.erase(below);
        }
    }

    void SyncFolder(const fs::path& path) const {
        const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Require(folder >= 0, "open the folder");
        SyncAndClose(folder, Operation::SyncFolder);
    }

    void SyncAndClose(int descriptor, Operation operation) const {
        try {
            Sync(descriptor, operation);
        } catch (...) {
            close(descriptor);
            throw;
        }
        close(descriptor);
    }

    /// The hook and the call are one, so that a test of the hook also finds the call gone.
    void Sync(int descriptor, Operation operation) const {
        Begin(operation);
        Require(fsync(descriptor) == 0, "sync");
    }

    SaveDisk::Shared& _shared;
    const fs::path _folder;
    const SaveDisk::FailureRule _failsWhen;
    std::vector<std::string>& _said;
};

std::size_t Count(const SaveDisk::Shared& shared) {
    std::size_t count = shared.held.size();
    for (const auto& queued : shared.queue) count += queued.files.size();
    return count;
}

/// After an attempt at the first group, with the lock held: one place for each way that it can end.
void Settle(SaveDisk::Shared& shared, Outcome outcome, const std::optional<std::system_error>& failure) {
    SaveDisk::Shared::Queued& done = shared.queue.front();
    switch (outcome) {
        case Outcome::LandedButRefused:
            // The rest of the group has landed: what the disk refused waits on its own.
            for (auto& [file, refusal] : done.refused) {
                auto refused = done.files.extract(file);
                // A later group that holds a newer text of the file supersedes this one, a repair as one too.
                const auto later = std::ranges::find_if(shared.queue | std::views::drop(1),
                                                        [&](const auto& group) { return group.files.contains(file); });
                if (later == std::ranges::end(shared.queue | std::views::drop(1))) {
                    shared.held.insert_or_assign(file, std::move(refused.mapped()));
                } else {
                    later->files.at(file).repairs |= refused.mapped().repairs;
                }
                if (shared.warnedOf.insert(file).second) {
                    shared.messages.push_back(
                        {Log::Level::Warning,
                         fmt::format("Could not store {} ({}); it is kept aside and tried again with every later "
                                     "store, and the other files go on.",
                                     file, refusal.reason)});
                }
                shared.trouble = TroubleOf(refusal.error);
            }
            [[fallthrough]];
        case Outcome::Landed:
            if (outcome == Outcome::Landed) shared.trouble = Trouble::None;
            for (const auto& [file, store] : done.files) {
                if (shared.warnedOf.erase(file) > 0) {
                    shared.messages.push_back({Log::Level::Info, fmt::format("{} is stored now.", file)});
                }
            }
            if (done.failureLogged) {
                shared.messages.push_back({Log::Level::Info, "The stores that failed are on the disk now."});
            }
            shared.queue.pop_front();
            break;
        case Outcome::FailedBeforeCommit:
        case Outcome::FailedAfterCommit:
            shared.blocked = true;
            shared.trouble = TroubleOf(failure->code());
            if (!std::exchange(done.failureLogged, true)) {
                const std::string files = fmt::format("{}", fmt::join(std::views::keys(done.files), ", "));
                shared.messages.push_back(
                    {Log::Level::Warning,
                     fmt::format("Could not store {} ({}); the next store tries again.", files, failure->what())});
            }
            break;
    }
}

/// The writer: one group after the other, oldest first.
void Write(const std::shared_ptr<SaveDisk::Shared>& shared) {
    // Waking the writer must not take the main thread's core away in the middle of a frame.
    const sched_param noPriority{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &noPriority);
    pthread_setname_np(pthread_self(), "save disk");
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return shared->ending || (!shared->queue.empty() && !shared->blocked); });
        if (shared->ending) return;
        SaveDisk::Shared::Queued& front = shared->queue.front();
        if (!std::exchange(front.started, true)) {
            // What was held aside is tried again with this group, unless the group has a newer text of it; a repair
            // still to land makes the newer text one too, so that the damaged file is kept before it changes.
            for (auto& [file, store] : shared->held) {
                const auto [merged, added] = front.files.try_emplace(file, std::move(store));
                if (!added) merged->second.repairs |= store.repairs;
            }
            shared->held.clear();
        }
        // Copies, for the queue may grow meanwhile.
        SaveDisk::Shared::Queued work = front;
        const SaveDisk::FailureRule failsWhen = shared->failsWhen;
        shared->writing = true;
        lock.unlock();
        std::vector<std::string> said;
        Outcome outcome = Outcome::FailedBeforeCommit;
        std::optional<std::system_error> failure;
        try {
            outcome = GroupOnDisk(*shared, failsWhen, said).Advance(work);
        } catch (const std::system_error& error) {
            failure = error;
        } catch (const std::exception& error) {
            // Nothing but the disk's own errors is expected here; anything else counts as a failure of the disk, so
            // that the writer lives on.
            failure = std::system_error(std::make_error_code(std::errc::io_error), error.what());
        }
        if (failure) outcome = work.stage == Stage::Waiting ? Outcome::FailedBeforeCommit : Outcome::FailedAfterCommit;
        lock.lock();
        shared->writing = false;
        for (std::string& text : said) shared->messages.push_back({Log::Level::Info, std::move(text)});
        SaveDisk::Shared::Queued& done = shared->queue.front();
        done.stage = work.stage;
        done.ready = std::move(work.ready);
        done.refused = std::move(work.refused);
        done.recorded = work.recorded;
        Settle(*shared, outcome, failure);
        shared->changed.notify_all();
    }
}

}  // namespace

SaveDisk::FailureHook& SaveDisk::FailureHook::operator=(FailureRule rule) {
    _disk.SettleBy(Clock::now() + LongestWait);
    const std::lock_guard lock(_disk._shared->mutex);
    _disk._shared->failsWhen = std::move(rule);
    return *this;
}

bool SaveDisk::IsInside(const std::string& file) {
    const fs::path path(file);
    const auto isPlain = [](const fs::path& name) { return name != "." && name != ".." && !IsDiskOwn(name.string()); };
    return path.is_relative() && path.has_filename() && std::ranges::all_of(path, isPlain) &&
           *path.begin() != RecordName && file.find('\0') == std::string::npos;
}

// The folder is made absolute once, so that neither a relative name nor a later change of the working folder can
// lead a store elsewhere.
SaveDisk::SaveDisk()
    : _folder(fs::absolute(Run::Current().setup.saveFolder)), _shared(std::make_shared<Shared>(_folder)) {
    std::vector<std::string> said;
    GroupOnDisk disk(*_shared, {}, said);
    // The folder is made first, so that it is held before anything in it is read.
    try {
        disk.MakeSaveFolder();
        _shared->folderLock.emplace(_folder);
    } catch (const std::system_error& error) {
        said.push_back(
            fmt::format("Could not make the save folder ({}); another game on it would not be kept out, "
                        "and the next store tries again.",
                        error.what()));
    }
    // Before anything is read: a group that a kill cut short after its record is put in place whole.
    try {
        disk.FinishLaunch();
    } catch (const std::exception& error) {
        said.push_back(fmt::format("Could not finish the last stores ({}); the next store tries again.", error.what()));
    }
    for (std::string& text : said) _shared->messages.push_back({Log::Level::Warning, std::move(text)});
    Run::Current().AddPass(Phase::EndOfFrame, [this] {
        CloseGroup();
        ReportMessages();
    });
}

SaveDisk::~SaveDisk() {
    WaitBeforeStop();
    bool busy = false;
    {
        const std::lock_guard lock(_shared->mutex);
        _shared->ending = true;
        busy = _shared->writing;
    }
    _shared->changed.notify_all();
    // A writer stuck in the disk keeps what it shares alive, and stops at its next operation.
    if (_writer.joinable()) {
        if (busy) {
            _writer.detach();
        } else {
            _writer.join();
        }
    }
    ReportMessages();
    if (const std::size_t left = Waiting(); left > 0) {
        Log::Warning(fmt::format("Stores that never reached the disk, as the game ends: {}.", left));
    }
}

std::string SaveDisk::Normal(const std::string& file) const {
    if (!IsInside(file)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not the name of a save file in the save folder", file));
    }
    // One name for one file, however the caller spelled it.
    return fs::path(file).lexically_normal().generic_string();
}

std::optional<std::string> SaveDisk::Read(const std::string& file, Version version) {
    RegularFile found = Find(file, version);
    if (found.status == RegularFile::Status::Missing) return std::nullopt;
    // Anything that cannot be read comes out empty, and so counts as damaged rather than as absent.
    return std::move(found.text);
}

RegularFile SaveDisk::Find(const std::string& file, Version version) {
    const std::string name = Normal(file);
    const fs::path path = _folder / name;
    ReportMessages();
    const auto stored = [](const Pending& store) {
        return RegularFile{.status = RegularFile::Status::Read, .text = store.text, .what = {}};
    };
    // What is still to land of the file, newest first.
    std::vector<Pending> pending;
    if (const auto open = _open.find(name); open != _open.end()) pending.push_back(open->second);
    // Held while the file is read below, so that the writer cannot take up a store of it meanwhile: it reads what the
    // store replaces before it changes anything, and says so under the lock. The writer holds the lock only for its
    // bookkeeping, never while it waits for the disk.
    std::unique_lock lock(_shared->mutex);
    const Shared::Queued* oldest = nullptr;
    for (auto queued = _shared->queue.rbegin(); queued != _shared->queue.rend(); ++queued) {
        if (const auto found = queued->files.find(name); found != queued->files.end()) {
            pending.push_back(found->second);
            oldest = &*queued;
        }
    }
    if (const auto held = _shared->held.find(name); held != _shared->held.end()) {
        pending.push_back(held->second);
        oldest = nullptr;
    }
    if (version == Version::Current) {
        lock.unlock();
        if (!pending.empty()) return stored(pending.front());
        RegularFile onDisk = ReadOnDisk(path);
        if (onDisk.Read()) {
            _expected[name] = onDisk.text;
        } else {
            _expected.erase(name);
        }
        return onDisk;
    }

    // The table in SaveDisk.h. A repair leaves the previous version as it was.
    const auto plain = std::ranges::find(pending, false, &Pending::repairs);
    if (plain == pending.end()) return ReadOnDisk(Beside(path, PreviousEnding));
    if (plain + 1 != pending.end()) return stored(*(plain + 1));
    if (oldest && oldest->readBefore.contains(name)) return _shared->before[name];
    return ReadOnDisk(path);
}

std::optional<fs::path> SaveDisk::SetAsidePrevious(const std::string& file) {
    const std::string name = Normal(file);
    const std::string previous = Beside(fs::path(name).filename().string(), PreviousEnding);
    const std::lock_guard lock(_shared->mutex);
    // While a store of the file is still to land, the writer may be keeping a new previous version: the damaged one is
    // not ours to move then. Nothing else reaches the writer while the lock is held.
    const bool pending =
        _open.contains(name) || _shared->held.contains(name) ||
        std::ranges::any_of(_shared->queue, [&](const auto& queued) { return queued.files.contains(name); });
    if (pending || (_shared->failsWhen && _shared->failsWhen(Operation::SetAside))) return std::nullopt;
    try {
        const std::optional<Folder> top = OpenSaveFolder(_folder);
        const std::optional<Folder> folder = top ? OpenFolderOf(*top, name) : std::nullopt;
        if (!folder) return std::nullopt;
        const std::optional<std::string> aside = FreeNameAside(folder->Descriptor(), previous);
        if (!aside || renameat(folder->Descriptor(), previous.c_str(), folder->Descriptor(), aside->c_str()) != 0) {
            return std::nullopt;
        }
        return _folder / fs::path(name).parent_path() / *aside;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void SaveDisk::Store(const std::string& file, std::string text) {
    Add(file, std::move(text), false);
}

void SaveDisk::Repair(const std::string& file, std::string text) {
    Add(file, std::move(text), true);
}

void SaveDisk::Add(const std::string& file, std::string text, bool repairs) {
    const std::string name = Normal(file);
    const auto expected = _expected.find(name);
    if (!repairs && expected != _expected.end() && expected->second == text) return;
    _expected.insert_or_assign(name, text);
    Pending& pending = _open[name];
    pending.text = std::move(text);
    pending.repairs |= repairs;
}

void SaveDisk::CloseGroup() {
    if (_open.empty()) return;
    {
        const std::lock_guard lock(_shared->mutex);
        auto& queue = _shared->queue;
        if (!queue.empty() && !queue.back().started) {
            // The last group still waits: the two land as one, which skips no order. A slow disk then never falls
            // further behind than one group.
            for (auto& [file, store] : _open) {
                Pending& merged = queue.back().files[file];
                merged.repairs |= store.repairs;
                merged.text = std::move(store.text);
            }
        } else {
            queue.push_back({std::move(_open)});
        }
        _shared->blocked = false;
        if (!_writer.joinable()) {
            // Signals go to the main thread, which ends the game in an orderly way.
            sigset_t signals;
            sigemptyset(&signals);
            sigaddset(&signals, SIGTERM);
            sigaddset(&signals, SIGINT);
            sigset_t before;
            pthread_sigmask(SIG_BLOCK, &signals, &before);
            _writer = std::thread(Write, _shared);
            pthread_sigmask(SIG_SETMASK, &before, nullptr);
        }
    }
    _open.clear();
    _shared->changed.notify_all();
}

bool SaveDisk::WaitBeforeStop() {
    // The one place that decides how long the game waits for the disk.
    if (!_stoppingSince) _stoppingSince = Clock::now();
    const bool settled = SettleBy(*_stoppingSince + LongestWait);
    // Nothing is owed to the disk any more: a later stop, such as a quit long after a pause, has a bound of its own.
    if (settled) _stoppingSince.reset();
    return settled;
}

void SaveDisk::Resume() {
    _stoppingSince.reset();
}

bool SaveDisk::Wait(std::chrono::milliseconds longest) {
    return SettleBy(Clock::now() + longest);
}

std::size_t SaveDisk::Waiting() {
    const std::lock_guard lock(_shared->mutex);
    return Count(*_shared) + _open.size();
}

SaveDisk::Trouble SaveDisk::CurrentTrouble() {
    const std::lock_guard lock(_shared->mutex);
    return Count(*_shared) == 0 ? Trouble::None : _shared->trouble;
}

bool SaveDisk::SettleBy(Clock::time_point deadline) {
    CloseGroup();
    std::size_t left = 0;
    {
        std::unique_lock lock(_shared->mutex);
        // What failed is tried once more, and what was held aside with it.
        if (_shared->queue.empty() && !_shared->held.empty()) _shared->queue.emplace_back();
        _shared->blocked = false;
        _shared->changed.notify_all();
        _shared->changed.wait_until(
            lock, deadline, [this] { return !_shared->writing && (_shared->queue.empty() || _shared->blocked); });
        left = Count(*_shared);
    }
    ReportMessages();
    if (left > 0 && left != _leftAtLastWarning) {
        Log::Warning(fmt::format("Stores not on the disk yet: {}. They are tried again with the next store.", left));
    }
    _leftAtLastWarning = left;
    return left == 0;
}

void SaveDisk::ReportMessages() {
    std::vector<Shared::Message> messages;
    {
        const std::lock_guard lock(_shared->mutex);
        if (_shared->messages.empty()) return;
        messages.swap(_shared->messages);
    }
    for (Shared::Message& message : messages) {
        if (message.level == Log::Level::Warning) {
            Log::Warning(std::move(message.text));
        } else {
            Log::Info(std::move(message.text));
        }
    }
}

}  // namespace Engine
