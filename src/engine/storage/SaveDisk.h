#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace Engine {

/// Keeps the texts of the save folder whole through kills and full disks. Beside a file lie its version before the last
/// store ("Name.previous") and whatever was found damaged ("Name.damaged-1"). Reached by Run::Get<SaveDisk>().
///
/// A store only hands its text over. One writer thread of the save disk's own puts the texts on the disk, one after
/// the other in the order they were stored, so that the files on the disk are always a set the game itself had.
class SaveDisk {
public:
    enum class Version { Current, Previous };
    enum class Operation { CreateFolder, SetAside, Open, Write, Sync, KeepPrevious, Replace, SyncFolder };
    using FailureRule = std::function<bool(Operation)>;

    /// The longest that a pause, a quit or the end of the run waits for the disk.
    static constexpr std::chrono::milliseconds LongestWait{2000};

    /// For tests: an operation fails, as on a full disk, whenever the rule returns true. Giving a rule first waits
    /// for the stores made before it, so that each store meets the rule that was given when it was made.
    class FailureHook {
    public:
        explicit FailureHook(SaveDisk& disk) : _disk(disk) {}
        FailureHook(const FailureHook&) = delete;
        FailureHook& operator=(FailureRule rule);

    private:
        SaveDisk& _disk;
    };

    /// Whether the path names a file inside the save folder. Everything below throws for one that does not.
    static bool IsInside(const std::string& file);

    /// On the save folder of the current run.
    SaveDisk();
    /// Waits for the disk as a quit does, then ends the writer; what has still not reached the disk is lost then.
    ~SaveDisk();
    SaveDisk(const SaveDisk&) = delete;
    SaveDisk& operator=(const SaveDisk&) = delete;

    /// Far more than the game ever writes to one file. A bigger one is damage, and is read no further than that.
    static constexpr std::size_t LargestFile = 1 << 20;

    /// What was last stored, even if it has not reached the disk yet; nothing when there is no such file, and an empty
    /// text for anything else that cannot be read as a save file.
    std::optional<std::string> Read(const std::string& file, Version version = Version::Current);
    /// The same, saying what stands at the path when it is not a save file that can be read: a FIFO, a device, a
    /// folder, or a file larger than LargestFile. None of them is opened, or read past that size.
    RegularFile Find(const std::string& file, Version version = Version::Current);
    /// Moves a damaged previous version out of the way for good, so that no later store writes over it. Returns where
    /// it is kept now, or nothing when it could not be moved.
    std::optional<std::filesystem::path> SetAsidePrevious(const std::string& file);
    /// A store that fails leaves the old file whole, and is tried again, in its turn, with every later store.
    void Store(const std::string& file, std::string text);
    /// Moves the damaged file out of the way for good, and stores the text in its place.
    void Repair(const std::string& file, std::string text);
    /// Waits until everything stored so far is on the disk, trying a failed store once more, but no longer than
    /// `longest`. Once a wait has run out, the next waits only after a new store. Warns when something is left, and
    /// returns whether nothing is.
    bool Wait(std::chrono::milliseconds longest = LongestWait);

    FailureHook failsWhen{*this};

private:
    struct Unstored {
        std::string file;
        std::string text;
        bool replacesDamaged = false;
        bool failureLogged = false;
    };
    struct Message {
        Log::Level level;
        std::string text;
    };

    std::filesystem::path PathOf(const std::string& file) const;
    void Enqueue(const std::string& file, std::string text, bool replacesDamaged);
    std::size_t AwaitSettled(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds longest);
    bool IsWaiting(const std::string& file) const;
    void ReportMessages();

    // The writer's side.
    void Write();
    /// Nothing when the store reached the disk, or else what to warn of.
    std::optional<std::string> TryStore(const Unstored& unstored, const FailureRule& failsWhen,
                                        std::vector<std::string>& said) const;

    const std::filesystem::path _folder;

    std::mutex _mutex;
    /// Wakes the writer when there is something to try, and whoever waits when the writer has done what it could.
    std::condition_variable _changed;
    /// Oldest first. The first stays in the queue while the writer works on it, with `_writing` set.
    std::deque<Unstored> _unstored;
    bool _writing = false;
    /// The first failed and waits for a later store, or a wait, before it is tried again.
    bool _blocked = false;
    bool _ending = false;
    /// A wait ran out, and nothing was stored since.
    bool _waitRanOut = false;
    std::size_t _leftAtLastWarning = 0;
    FailureRule _failsWhen;
    std::vector<Message> _messages;
    std::thread _writer;
};

}  // namespace Engine
