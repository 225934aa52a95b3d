#include "engine/storage/SaveDisk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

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

// How a group reaches the disk. Each file's new text is written beside it as NAME.new and synced, together with every
// folder that this made. A group of one file is then renamed into place, as a single rename is whole by itself. A
// larger group first writes one small record of its files and syncs it: from then on the group counts as stored, and
// whoever finds the record (the writer, or the next launch before anything is read) renames every NAME.new that is
// still there over its NAME, syncs their folders and drops the record. Before the record, a kill leaves the old
// files; after it, the new ones.
//
// Where the two rules meet: a file that the disk refuses on its own (its folder cannot be made, or may not be
// written) is taken out of the group and held aside with its latest text, and the rest of the group goes on. It is
// tried again with every later group and every wait, and a later store of it replaces the held text. Any other
// failure (a full disk, an error of the device, a sync that fails) holds the whole group back until the next group or
// wait, so that a group never lands in part because the disk had a bad moment.

namespace Engine {

namespace fs = std::filesystem;
using Operation = SaveDisk::Operation;
using Clock = std::chrono::steady_clock;

struct SaveDisk::Shared {
    struct Queued {
        Group files;
        /// The writer has begun on it: nothing more joins it.
        bool started = false;
        /// Its renames may have begun: what is left is to finish them, never to write its files again.
        bool committed = false;
        /// Its record lies in the save folder, or else it lands as one file.
        bool recorded = false;
        std::string landing;
        bool failureLogged = false;
    };
    struct Message {
        Log::Level level;
        std::string text;
    };

    explicit Shared(fs::path saveFolder) : folder(std::move(saveFolder)), folderLock(folder) {}

    const fs::path folder;
    /// Taken before anything in the folder is read, and let go of only once the writer is done with it.
    const SaveFolderLock folderLock;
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
    /// What the last attempt of the writer ran into.
    Trouble trouble = Trouble::None;
    /// The save disk is gone: the writer stops at its next operation.
    std::atomic<bool> ending = false;
    /// How many times the writer has renamed a new text over each file.
    std::map<std::string, std::uint64_t> renames;
    FailureRule failsWhen;
    std::vector<Message> messages;
};

namespace {

constexpr std::string_view PreviousEnding = ".previous";
constexpr std::string_view TemporaryEnding = ".new";
/// At the top of the save folder, where no save file of the game lies.
constexpr std::string_view RecordName = "Stores.group";

fs::path Beside(fs::path path, std::string_view ending) {
    return path += ending;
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
           name.substr(0, digits + 1).ends_with(".damaged-");
}

/// The disk refuses this one file, and will go on doing so, rather than failing as a whole.
bool RefusesOnlyThisFile(const std::error_code& error) {
    static const std::set<std::errc> refusals{std::errc::permission_denied,    std::errc::operation_not_permitted,
                                              std::errc::not_a_directory,      std::errc::is_a_directory,
                                              std::errc::filename_too_long,    std::errc::too_many_symbolic_link_levels,
                                              std::errc::read_only_file_system};
    return error.category() == std::generic_category() && refusals.contains(static_cast<std::errc>(error.value()));
}

/// Only a regular file of at most the largest size is read: a FIFO there would hang the game, and a device or a sparse
/// file would fill its memory.
RegularFile ReadOnDisk(const fs::path& path) {
    return ReadRegularFile(path, SaveDisk::LargestFile);
}

/// The first NAME.damaged-N beside the path that nothing holds; none when the folder cannot be looked into, or
/// holds a great many of them already, so that no caller loops for long.
std::optional<fs::path> FreeNameAside(const fs::path& path) {
    constexpr int MostAsides = 10'000;
    for (int number = 1; number <= MostAsides; ++number) {
        fs::path aside = Beside(path, fmt::format(".damaged-{}", number));
        std::error_code error;
        const fs::file_type type = fs::symlink_status(aside, error).type();
        if (type == fs::file_type::not_found) return aside;
        if (type == fs::file_type::none) return std::nullopt;
    }
    return std::nullopt;
}

/// The disk work of the writer, and of a launch that finds a record. Knows nothing of the run.
class GroupOnDisk {
public:
    struct Outcome {
        /// Files that their folder refused, and why.
        std::map<std::string, std::string> refused;
        /// The last of those refusals.
        std::error_code refusedBecause;
        bool committed = false;
        bool recorded = false;
        /// The one file of a group that needs no record.
        std::string landing;
    };

    GroupOnDisk(SaveDisk::Shared& shared, SaveDisk::FailureRule failsWhen, std::vector<std::string>& said)
        : _shared(shared), _folder(shared.folder), _failsWhen(std::move(failsWhen)), _said(said) {}

    /// Throws when the group could not land and is to be tried again whole; `outcome` says how far it came.
    void Put(const SaveDisk::Shared::Queued& group, Outcome& outcome) {
        // A record whose drop failed earlier is finished before anything new is written.
        CarryOutRecord();
        if (group.committed) {
            // A rename that happened, whose folder sync did not: the file is never written again, or it would keep
            // itself as its previous version.
            if (!group.recorded) SyncFolder(PathOf(group.landing).parent_path());
            return;
        }
        const SaveDisk::Group& files = group.files;
        std::vector<std::string> ready;
        try {
            for (const auto& [file, store] : files) {
                try {
                    Prepare(file, store);
                    ready.push_back(file);
                } catch (const std::system_error& error) {
                    if (!RefusesOnlyThisFile(error.code())) throw;
                    RemoveTemporary(file);
                    outcome.refused.emplace(file, error.what());
                    outcome.refusedBecause = error.code();
                }
            }
            if (ready.size() > 1) {
                // The new texts' own names must outlast a power cut before the record points at them.
                std::set<fs::path> folders;
                for (const std::string& file : ready) folders.insert(PathOf(file).parent_path());
                for (const fs::path& folder : folders) SyncFolder(folder);
                WriteRecord(ready);
            }
        } catch (...) {
            if (!_shared.ending) {
                for (const std::string& file : ready) RemoveTemporary(file);
            }
            throw;
        }
        if (ready.empty()) return;
        if (ready.size() > 1) {
            outcome.committed = outcome.recorded = true;
            CarryOutRecord();
            return;
        }
        const fs::path path = PathOf(ready.front());
        Rename(ready.front());
        outcome.committed = true;
        outcome.landing = ready.front();
        // Or a power cut could bring back the folder's old entry, and with it the old file.
        SyncFolder(path.parent_path());
    }

    /// Puts in place every file of a record that is found; nothing when there is none.
    void CarryOutRecord() {
        const fs::path record = _folder / RecordName;
        if (fs::symlink_status(record).type() == fs::file_type::not_found) return;
        std::vector<std::string> files;
        const RegularFile found = ReadOnDisk(record);
        try {
            for (const auto& file : nlohmann::json::parse(found.text)) files.push_back(file.get<std::string>());
        } catch (const nlohmann::json::exception&) {
            // Written beside and renamed into place, it is whole unless something else wrote it. Set aside, not
            // dropped, since it is not ours then, and a folder there could not be dropped at all.
            SetAside(record, found.Read() ? "is damaged" : "is " + found.what + ", not a record of stores");
            return;
        }
        std::set<fs::path> folders;
        for (const std::string& file : files) {
            if (!SaveDisk::IsInside(file)) continue;
            if (fs::symlink_status(Beside(PathOf(file), TemporaryEnding)).type() == fs::file_type::regular) {
                Rename(file);
            }
            folders.insert(PathOf(file).parent_path());
        }
        // A folder removed since holds nothing to keep, and must not hold back every later store.
        for (const fs::path& folder : folders) {
            if (std::error_code error; fs::is_directory(folder, error)) SyncFolder(folder);
        }
        Begin(Operation::DropRecord);
        Require(unlink(record.c_str()) == 0 || errno == ENOENT, "drop the record");
        // Or a power cut could bring the record back over the next group's new texts.
        SyncFolder(_folder);
    }

private:
    fs::path PathOf(const std::string& file) const { return _folder / file; }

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

    void Prepare(const std::string& file, const SaveDisk::Pending& store) {
        const fs::path path = PathOf(file);
        const fs::path temporary = Beside(path, TemporaryEnding);
        MakeFolders(path.parent_path());
        ClearTheWay(temporary);
        WriteSynced(temporary, store.text);
        if (store.repairs) {
            KeepDamaged(path);
        } else {
            KeepPrevious(path);
        }
    }

    void RemoveTemporary(const std::string& file) const {
        std::error_code ignored;
        if (fs::symlink_status(Beside(PathOf(file), TemporaryEnding), ignored).type() == fs::file_type::regular) {
            fs::remove(Beside(PathOf(file), TemporaryEnding), ignored);
        }
    }

    /// Makes what is missing of the folder, and syncs each folder made and the one that holds it, so that a power
    /// cut cannot drop a new folder while later stores survive.
    void MakeFolders(const fs::path& folder) {
        std::vector<fs::path> missing;
        for (fs::path path = folder;; path = path.parent_path()) {
            struct stat found {};
            if (stat(path.c_str(), &found) == 0) {
                if (!S_ISDIR(found.st_mode)) {
                    errno = ENOTDIR;
                    Fail(fmt::format("make the folder {}", folder.string()));
                }
                break;
            }
            if (errno != ENOENT || path == path.parent_path()) Fail(fmt::format("make the folder {}", path.string()));
            missing.push_back(path);
        }
        Begin(Operation::CreateFolder);
        if (missing.empty()) return;
        for (auto path = missing.rbegin(); path != missing.rend(); ++path) {
            Require(mkdir(path->c_str(), 0755) == 0 || errno == EEXIST,
                    fmt::format("make the folder {}", path->string()));
        }
        for (const fs::path& path : missing) SyncFolder(path);
        SyncFolder(missing.back().parent_path());
    }

    /// Our own leftover of a store that a kill cut short is a plain file, which is written over. Anything else there
    /// is not ours to delete, and would block the file's stores for good.
    void ClearTheWay(const fs::path& path) {
        const fs::file_type type = fs::symlink_status(path).type();
        if (type != fs::file_type::not_found && type != fs::file_type::regular) SetAside(path, "was in the way");
    }

    void SetAside(const fs::path& path, std::string_view why) {
        Begin(Operation::SetAside);
        const fs::path aside = FreeDamagedName(path);
        Require(rename(path.c_str(), aside.c_str()) == 0, "set aside");
        _said.push_back(fmt::format("{} {}; it is kept as {}.", path.filename().string(), why, aside.string()));
    }

    static fs::path FreeDamagedName(const fs::path& path) {
        std::optional<fs::path> aside = FreeNameAside(path);
        if (!aside) {
            throw std::system_error(std::make_error_code(std::errc::file_exists),
                                    fmt::format("find a free name to set {} aside", path.string()));
        }
        return *std::move(aside);
    }

    void WriteSynced(const fs::path& path, const std::string& text) const {
        Begin(Operation::Open);
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "wb"), &std::fclose);
        Require(stream != nullptr, "open");
        Begin(Operation::Write);
        Require(std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size() && std::fflush(stream.get()) == 0,
                "write");
        Sync(fileno(stream.get()), Operation::Sync);
    }

    /// A second name for the file as it is, so that the file itself is there at every moment. Some file systems can
    /// only copy; the copy is synced as the file is.
    void SecondName(const fs::path& path, const fs::path& second) const {
        if (link(path.c_str(), second.c_str()) == 0) return;
        std::error_code error;
        fs::copy_file(path, second, fs::copy_options::overwrite_existing, error);
        if (error) throw std::system_error(error, "copy");
        const int copy = open(second.c_str(), O_RDONLY | O_CLOEXEC);
        Require(copy >= 0, "open the copy");
        SyncAndClose(copy, Operation::Sync);
    }

    void KeepPrevious(const fs::path& path) {
        if (fs::symlink_status(path).type() == fs::file_type::not_found) return;
        Begin(Operation::KeepPrevious);
        const fs::path previous = Beside(path, PreviousEnding);
        ClearTheWay(previous);
        Require(unlink(previous.c_str()) == 0 || errno == ENOENT, "drop the previous version");
        SecondName(path, previous);
    }

    /// The damaged file keeps its place until the repair is renamed over it: a kill in between leaves it readable.
    void KeepDamaged(const fs::path& path) {
        if (fs::symlink_status(path).type() == fs::file_type::not_found) return;
        Begin(Operation::SetAside);
        const fs::path aside = FreeDamagedName(path);
        if (fs::symlink_status(path).type() == fs::file_type::regular) {
            SecondName(path, aside);
        } else {
            Require(rename(path.c_str(), aside.c_str()) == 0, "set aside");
        }
        _said.push_back(fmt::format("{} is damaged; it is kept as {}.", path.filename().string(), aside.string()));
    }

    void WriteRecord(const std::vector<std::string>& files) {
        const fs::path record = _folder / RecordName;
        const fs::path temporary = Beside(record, TemporaryEnding);
        ClearTheWay(temporary);
        WriteSynced(temporary, nlohmann::json(files).dump());
        Begin(Operation::Replace);
        Require(rename(temporary.c_str(), record.c_str()) == 0, "rename the record");
        SyncFolder(_folder);
    }

    void Rename(const std::string& file) {
        const fs::path path = PathOf(file);
        Begin(Operation::Replace);
        Require(rename(Beside(path, TemporaryEnding).c_str(), path.c_str()) == 0, "rename");
        const std::lock_guard lock(_shared.mutex);
        ++_shared.renames[file];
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

SaveDisk::Trouble TroubleOf(const std::error_code& error) {
    using enum SaveDisk::Trouble;
    const std::error_condition condition = error.default_error_condition();
    if (condition.category() != std::generic_category()) return Failing;
    switch (condition.value()) {
        case ENOSPC:
        case EDQUOT: return Full;
        case EROFS: return ReadOnly;
        case EACCES:
        case EPERM: return NotAllowed;
        default: return Failing;
    }
}

std::size_t Count(const SaveDisk::Shared& shared) {
    std::size_t count = shared.held.size();
    for (const auto& queued : shared.queue) count += queued.files.size();
    return count;
}

/// The writer: one group after the other, oldest first.
void Write(const std::shared_ptr<SaveDisk::Shared>& shared) {
    // Waking the writer must not take the main thread's core away in the middle of a frame.
    const sched_param noPriority{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &noPriority);
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return shared->ending || (!shared->queue.empty() && !shared->blocked); });
        if (shared->ending) return;
        SaveDisk::Shared::Queued& front = shared->queue.front();
        if (!std::exchange(front.started, true)) {
            // What was held aside is tried again with this group, unless the group has a newer text of it.
            front.files.merge(shared->held);
            shared->held.clear();
        }
        // Copies, for the queue may grow meanwhile.
        const SaveDisk::Shared::Queued work = front;
        const SaveDisk::FailureRule failsWhen = shared->failsWhen;
        shared->writing = true;
        lock.unlock();
        std::vector<std::string> said;
        GroupOnDisk::Outcome outcome;
        std::optional<std::string> failure;
        std::error_code failedBecause;
        try {
            GroupOnDisk(*shared, failsWhen, said).Put(work, outcome);
        } catch (const std::system_error& error) {
            failure = error.what();
            failedBecause = error.code();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        lock.lock();
        shared->writing = false;
        for (std::string& text : said) shared->messages.push_back({Log::Level::Info, std::move(text)});
        SaveDisk::Shared::Queued& done = shared->queue.front();
        if (outcome.committed) {
            done.committed = true;
            done.recorded = outcome.recorded;
            done.landing = outcome.landing;
        }
        // Once the rest of the group has landed, or is sure to, what its folder refused waits on its own. Before
        // that, the group is tried again whole.
        if (!failure || outcome.committed) {
            for (auto& [file, reason] : outcome.refused) {
                auto refused = done.files.extract(file);
                // A later group that holds a newer text of the file supersedes this one.
                const bool newer = std::ranges::any_of(shared->queue | std::views::drop(1),
                                                       [&](const auto& later) { return later.files.contains(file); });
                if (!newer) shared->held.insert_or_assign(file, std::move(refused.mapped()));
                if (shared->warnedOf.insert(file).second) {
                    shared->messages.push_back(
                        {Log::Level::Warning,
                         fmt::format("Could not store {} ({}); it is kept aside and tried again with every later "
                                     "store, and the other files go on.",
                                     file, reason)});
                }
            }
        }
        if (failure) {
            shared->trouble = TroubleOf(failedBecause);
        } else if (!outcome.refused.empty()) {
            shared->trouble = TroubleOf(outcome.refusedBecause);
        } else if (shared->held.empty()) {
            shared->trouble = SaveDisk::Trouble::None;
        }
        if (failure) {
            shared->blocked = true;
            if (!std::exchange(done.failureLogged, true)) {
                const std::string files = fmt::format("{}", fmt::join(std::views::keys(done.files), ", "));
                shared->messages.push_back(
                    {Log::Level::Warning,
                     fmt::format("Could not store {} ({}); the next store tries again.", files, *failure)});
            }
        } else {
            for (const auto& [file, store] : done.files) {
                if (shared->warnedOf.erase(file) > 0) {
                    shared->messages.push_back({Log::Level::Info, fmt::format("{} is stored now.", file)});
                }
            }
            if (done.failureLogged) {
                shared->messages.push_back({Log::Level::Info, "The stores that failed are on the disk now."});
            }
            shared->queue.pop_front();
        }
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
    // Before anything is read: a group that a kill cut short after its record is put in place whole.
    std::vector<std::string> said;
    try {
        GroupOnDisk(*_shared, {}, said).CarryOutRecord();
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
    // What is still to land of the file, newest first.
    std::vector<Pending> pending;
    std::uint64_t renames = 0;
    if (const auto open = _open.find(name); open != _open.end()) pending.push_back(open->second);
    {
        const std::lock_guard lock(_shared->mutex);
        for (auto queued = _shared->queue.rbegin(); queued != _shared->queue.rend(); ++queued) {
            if (const auto found = queued->files.find(name); found != queued->files.end()) {
                pending.push_back(found->second);
            }
        }
        if (const auto held = _shared->held.find(name); held != _shared->held.end()) pending.push_back(held->second);
        renames = _shared->renames[name];
    }
    ReportMessages();
    const auto stored = [](const Pending& store) {
        return RegularFile{.status = RegularFile::Status::Read, .text = store.text, .what = {}};
    };
    if (version == Version::Current) return pending.empty() ? ReadOnDisk(path) : stored(pending.front());

    // The previous version is the one that the disk will keep beside the file once all of that has landed: the text
    // before the newest plain store (a repair leaves the previous version as it was).
    const auto plain = std::ranges::find(pending, false, &Pending::repairs);
    if (plain == pending.end()) return ReadOnDisk(Beside(path, PreviousEnding));
    if (plain + 1 != pending.end()) return stored(*(plain + 1));
    // The file as it is on the disk now, unless the writer renamed the store over it meanwhile: then it kept the file
    // as its previous version first.
    RegularFile onDisk = ReadOnDisk(path);
    const std::lock_guard lock(_shared->mutex);
    return _shared->renames[name] == renames ? onDisk : ReadOnDisk(Beside(path, PreviousEnding));
}

std::optional<fs::path> SaveDisk::SetAsidePrevious(const std::string& file) {
    const std::string name = Normal(file);
    const fs::path previous = Beside(_folder / name, PreviousEnding);
    const std::lock_guard lock(_shared->mutex);
    // While a store of the file is still to land, the writer may be keeping a new previous version: the damaged one is
    // not ours to move then. Nothing else reaches the writer while the lock is held.
    const bool pending =
        _open.contains(name) || _shared->held.contains(name) ||
        std::ranges::any_of(_shared->queue, [&](const auto& queued) { return queued.files.contains(name); });
    if (pending || (_shared->failsWhen && _shared->failsWhen(Operation::SetAside))) return std::nullopt;
    const std::optional<fs::path> aside = FreeNameAside(previous);
    std::error_code error;
    if (aside) fs::rename(previous, *aside, error);
    return aside && !error ? aside : std::nullopt;
}

void SaveDisk::Store(const std::string& file, std::string text) {
    Add(file, std::move(text), false);
}

void SaveDisk::Repair(const std::string& file, std::string text) {
    Add(file, std::move(text), true);
}

void SaveDisk::Add(const std::string& file, std::string text, bool repairs) {
    Pending& pending = _open[Normal(file)];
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

SaveDisk::Trouble SaveDisk::CurrentTrouble() {
    const std::lock_guard lock(_shared->mutex);
    return Count(*_shared) == 0 ? Trouble::None : _shared->trouble;
}

std::size_t SaveDisk::Waiting() {
    const std::lock_guard lock(_shared->mutex);
    return Count(*_shared) + _open.size();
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
