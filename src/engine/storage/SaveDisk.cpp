#include "engine/storage/SaveDisk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/EnumNames.h"
#include "engine/core/Run.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Operation = SaveDisk::Operation;

constexpr std::string_view PreviousEnding = ".previous";
constexpr std::string_view TemporaryEnding = ".new";

fs::path Beside(fs::path path, std::string_view ending) {
    return path += ending;
}

void Require(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

/// The disk work of one store. Runs on the writer; knows nothing of the run.
class StoreOnDisk {
public:
    /// What it has to say goes to `said`, for the main thread to log.
    StoreOnDisk(fs::path path, const SaveDisk::FailureRule& failsWhen, std::vector<std::string>& said)
        : _path(std::move(path)), _failsWhen(failsWhen), _said(said) {}

    void Store(const std::string& text, bool replacesDamaged) {
        const fs::path temporary = Beside(_path, TemporaryEnding);
        try {
            Begin(Operation::CreateFolder);
            fs::create_directories(_path.parent_path());
            ClearTheWay(temporary);
            _madeTemporary = true;
            WriteSynced(temporary, text);
            if (replacesDamaged) SetAside(_path);
            KeepPrevious();
            Begin(Operation::Replace);
            fs::rename(temporary, _path);
            _madeTemporary = false;
            // Or a power cut could bring back the folder's old entry, and with it the old file.
            SyncFolder();
        } catch (...) {
            std::error_code ignored;
            if (_madeTemporary) fs::remove(temporary, ignored);
            throw;
        }
    }

private:
    void Begin(Operation operation) const {
        if (_failsWhen && _failsWhen(operation)) {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                                    std::string(EnumName(operation)));
        }
    }

    /// Our own leftover of a store that a kill cut short is a plain file, which is written over. Anything else there
    /// is not ours to delete, and would block the file's stores for good.
    void ClearTheWay(const fs::path& path) {
        const fs::file_type type = fs::symlink_status(path).type();
        if (type != fs::file_type::not_found && type != fs::file_type::regular) SetAside(path, "was in the way");
    }

    void SetAside(const fs::path& path, std::string_view why = "is damaged") {
        if (fs::symlink_status(path).type() == fs::file_type::not_found) return;
        Begin(Operation::SetAside);
        fs::path aside;
        for (int number = 1; aside.empty() || fs::symlink_status(aside).type() != fs::file_type::not_found; ++number) {
            aside = Beside(path, fmt::format(".damaged-{}", number));
        }
        fs::rename(path, aside);
        _said.push_back(fmt::format("{} {}; it is kept as {}.", path.filename().string(), why, aside.string()));
    }

    void WriteSynced(const fs::path& path, const std::string& text) const {
        Begin(Operation::Open);
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "wb"), &std::fclose);
        Require(stream != nullptr);
        Begin(Operation::Write);
        Require(std::fwrite(text.data(), 1, text.size(), stream.get()) == text.size() &&
                std::fflush(stream.get()) == 0);
        Sync(fileno(stream.get()), Operation::Sync);
    }

    void KeepPrevious() {
        if (!fs::exists(_path)) return;
        Begin(Operation::KeepPrevious);
        // A second name, not a rename, so that the file is there at every moment. Some file systems can only copy.
        const fs::path previous = Beside(_path, PreviousEnding);
        ClearTheWay(previous);
        fs::remove(previous);
        std::error_code noLink;
        fs::create_hard_link(_path, previous, noLink);
        if (noLink) fs::copy_file(_path, previous);
    }

    void SyncFolder() const {
        const int folder = open(_path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Require(folder >= 0);
        try {
            Sync(folder, Operation::SyncFolder);
        } catch (...) {
            close(folder);
            throw;
        }
        close(folder);
    }

    /// The hook and the call are one, so that a test of the hook also finds the call gone.
    void Sync(int descriptor, Operation operation) const {
        Begin(operation);
        Require(fsync(descriptor) == 0);
    }

    const fs::path _path;
    const SaveDisk::FailureRule& _failsWhen;
    std::vector<std::string>& _said;
    bool _madeTemporary = false;
};

}  // namespace

SaveDisk::FailureHook& SaveDisk::FailureHook::operator=(FailureRule rule) {
    std::unique_lock lock(_disk._mutex);
    _disk.AwaitSettled(lock, LongestWait);
    _disk._failsWhen = std::move(rule);
    return *this;
}

bool SaveDisk::IsInside(const std::string& file) {
    const fs::path path(file);
    const auto isPlain = [](const fs::path& name) { return name != "." && name != ".."; };
    return path.is_relative() && path.has_filename() && std::ranges::all_of(path, isPlain) &&
           file.find('\0') == std::string::npos;
}

SaveDisk::SaveDisk() : _folder(Run::Current().setup.saveFolder) {
    Run::Current().AddPass(Phase::EndOfFrame, [this] { ReportMessages(); });
}

SaveDisk::~SaveDisk() {
    std::unique_lock lock(_mutex);
    AwaitSettled(lock, LongestWait);
    _ending = true;
    _changed.notify_all();
    lock.unlock();
    if (_writer.joinable()) _writer.join();
    ReportMessages();
    if (!_unstored.empty()) {
        Log::Warning(fmt::format("Stores that never reached the disk, as the game ends: {}.", _unstored.size()));
    }
}

fs::path SaveDisk::PathOf(const std::string& file) const {
    if (!IsInside(file)) throw std::invalid_argument(fmt::format("\"{}\" is not a file of the save folder", file));
    return _folder / file;
}

std::optional<std::string> SaveDisk::Read(const std::string& file, Version version) {
    RegularFile found = Find(file, version);
    if (found.status == RegularFile::Status::Missing) return std::nullopt;
    // Anything that cannot be read comes out empty, and so counts as damaged rather than as absent.
    return std::move(found.text);
}

RegularFile SaveDisk::Find(const std::string& file, Version version) {
    const fs::path path = Beside(PathOf(file), version == Version::Previous ? PreviousEnding : "");
    {
        std::unique_lock lock(_mutex);
        if (version == Version::Current) {
            const auto last = std::ranges::find(_unstored.rbegin(), _unstored.rend(), file, &Unstored::file);
            if (last != _unstored.rend()) return {.status = RegularFile::Status::Read, .text = last->text, .what = {}};
        } else if (IsWaiting(file)) {
            // The writer is about to replace the previous version; read it once the writer is done.
            AwaitSettled(lock, LongestWait);
        }
    }
    ReportMessages();
    return ReadRegularFile(path, LargestFile);
}

std::optional<fs::path> SaveDisk::SetAsidePrevious(const std::string& file) {
    const fs::path previous = Beside(PathOf(file), PreviousEnding);
    std::unique_lock lock(_mutex);
    // Only once the writer is done with the file is its previous version ours to move; the lock keeps it from
    // starting on the file again meanwhile.
    if (IsWaiting(file)) AwaitSettled(lock, LongestWait);
    if (_writing && _unstored.front().file == file) return std::nullopt;
    if (_failsWhen && _failsWhen(Operation::SetAside)) return std::nullopt;
    // Bounded, so that a folder that cannot be looked into does not keep the loader here.
    constexpr int MostAsides = 10'000;
    for (int number = 1; number <= MostAsides; ++number) {
        const fs::path aside = Beside(previous, fmt::format(".damaged-{}", number));
        std::error_code error;
        if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
        fs::rename(previous, aside, error);
        return error ? std::nullopt : std::optional(aside);
    }
    return std::nullopt;
}

void SaveDisk::Store(const std::string& file, std::string text) {
    Enqueue(file, std::move(text), false);
}

void SaveDisk::Repair(const std::string& file, std::string text) {
    Enqueue(file, std::move(text), true);
}

void SaveDisk::Enqueue(const std::string& file, std::string text, bool replacesDamaged) {
    PathOf(file);
    {
        const std::lock_guard lock(_mutex);
        // Never merged with a store still waiting: each store keeps the one before it as the previous version.
        _unstored.push_back({file, std::move(text), replacesDamaged});
        _blocked = false;
        _waitRanOut = false;
        if (!_writer.joinable()) _writer = std::thread(&SaveDisk::Write, this);
    }
    _changed.notify_all();
    ReportMessages();
}

bool SaveDisk::Wait(std::chrono::milliseconds longest) {
    std::unique_lock lock(_mutex);
    const std::size_t left = AwaitSettled(lock, longest);
    const bool warn = left > 0 && left != _leftAtLastWarning;
    _leftAtLastWarning = left;
    lock.unlock();
    ReportMessages();
    if (warn) {
        Log::Warning(fmt::format("Stores not on the disk yet: {}. They are tried again with the next store.", left));
    }
    return left == 0;
}

std::size_t SaveDisk::AwaitSettled(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds longest) {
    // A quit or a pause is bounded as a whole, however many of its parts wait.
    if (_unstored.empty() || _waitRanOut) return _unstored.size();
    _blocked = false;
    _changed.notify_all();
    const bool settled =
        _changed.wait_for(lock, longest, [this] { return !_writing && (_unstored.empty() || _blocked); });
    _waitRanOut = !settled;
    return _unstored.size();
}

bool SaveDisk::IsWaiting(const std::string& file) const {
    return std::ranges::find(_unstored, file, &Unstored::file) != _unstored.end();
}

void SaveDisk::ReportMessages() {
    std::vector<Message> messages;
    {
        const std::lock_guard lock(_mutex);
        if (_messages.empty()) return;
        messages.swap(_messages);
    }
    for (Message& message : messages) {
        if (message.level == Log::Level::Warning) {
            Log::Warning(std::move(message.text));
        } else {
            Log::Info(std::move(message.text));
        }
    }
}

void SaveDisk::Write() {
    // Waking the writer must not take the main thread's core away in the middle of a frame.
    const sched_param noPriority{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &noPriority);
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _ending || (!_unstored.empty() && !_blocked); });
        if (_ending) return;
        // A copy, for the queue may grow meanwhile.
        const Unstored unstored = _unstored.front();
        const FailureRule failsWhen = _failsWhen;
        _writing = true;
        lock.unlock();
        std::vector<std::string> said;
        const std::optional<std::string> failure = TryStore(unstored, failsWhen, said);
        lock.lock();
        _writing = false;
        for (std::string& text : said) _messages.push_back({Log::Level::Info, std::move(text)});
        if (!failure) {
            _unstored.pop_front();
            if (_unstored.empty()) _leftAtLastWarning = 0;
        } else {
            _blocked = true;
            if (!std::exchange(_unstored.front().failureLogged, true)) {
                _messages.push_back({Log::Level::Warning, *failure});
            }
        }
        _changed.notify_all();
    }
}

std::optional<std::string> SaveDisk::TryStore(const Unstored& unstored, const FailureRule& failsWhen,
                                              std::vector<std::string>& said) const {
    try {
        StoreOnDisk(PathOf(unstored.file), failsWhen, said).Store(unstored.text, unstored.replacesDamaged);
    } catch (const std::exception& error) {
        return fmt::format("Could not store {} ({}); the next store tries again.", unstored.file, error.what());
    }
    if (unstored.failureLogged) said.push_back(fmt::format("{} is stored now.", unstored.file));
    return std::nullopt;
}

}  // namespace Engine
