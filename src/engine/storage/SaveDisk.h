#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace Engine {

/// Keeps the texts of the save folder whole through kills, power cuts, full disks and disks that hang. Beside a file
/// lie its version before the last store ("Name.previous") and whatever was found damaged ("Name.damaged-1"). Reached
/// by Run::Get<SaveDisk>().
///
/// A store only hands its text over. The stores of one frame are one group: one writer thread of the save disk's own
/// puts the groups on the disk one after the other, each whole or not at all, so that a kill leaves the files as they
/// were after some frame. A file that cannot be stored at all (its folder refuses it) is held aside and tried again
/// with every later group, so that it holds back no other file; see SaveDisk.cpp.
class SaveDisk {
public:
    enum class Version { Current, Previous };
    /// Why the stores fail while they do, in the words a player is told.
    enum class Trouble { None, Full, ReadOnly, NotAllowed, Failing };
    enum class Operation { CreateFolder, SetAside, Open, Write, Sync, KeepPrevious, Replace, SyncFolder, DropRecord };
    using FailureRule = std::function<bool(Operation)>;

    /// How long the game waits for the disk once it is about to stop: from the first pause, quit, window close, signal
    /// or end of the run on, until it resumes.
    static constexpr std::chrono::milliseconds LongestWait{2000};

    /// For tests: an operation fails, as on a full disk, whenever the rule returns true, and a rule that sleeps makes
    /// the disk slow. Giving a rule first waits for the stores made before it (for as long as Wait does), so that each
    /// store meets the rule that was given when it was made. The writer may still call a rule after the run is gone.
    class FailureHook {
    public:
        explicit FailureHook(SaveDisk& disk) : _disk(disk) {}
        FailureHook(const FailureHook&) = delete;
        FailureHook& operator=(FailureRule rule);

    private:
        SaveDisk& _disk;
    };

    /// Whether the path names a save file inside the save folder, and none of the names that the disk keeps for itself
    /// (the record of a group's files, and the endings of a previous version, a new text and a damaged file).
    /// Everything below throws for one that does not.
    static bool IsInside(const std::string& file);

    /// On the save folder of the current run. A group that a kill cut short is put in place first.
    SaveDisk();
    /// Waits for the disk as a quit does. A writer that is still busy then is left to itself: the game ends without it.
    ~SaveDisk();
    SaveDisk(const SaveDisk&) = delete;
    SaveDisk& operator=(const SaveDisk&) = delete;

    /// Far more than the game ever writes to one file. A bigger one is damage, and is read no further than that.
    static constexpr std::size_t LargestFile = 1 << 20;

    /// What was last stored, even if it has not reached the disk yet; nothing when there is no such file, and an empty
    /// text for anything else that cannot be read as a save file. Never waits.
    std::optional<std::string> Read(const std::string& file, Version version = Version::Current);
    /// The same, saying what stands at the path when it is not a save file that can be read: a FIFO, a device, a
    /// folder, or a file larger than LargestFile. None of them is opened, or read past that size.
    ///
    /// The previous version is the one that the disk keeps beside the file once everything that waits has landed:
    ///
    ///     stores of the file still to land         the previous version
    ///     none, or only repairs                    NAME.previous as the disk has it
    ///     a plain store, and an older one          the older store's text
    ///     one plain store, the oldest of them      what the writer found in NAME when it took the store up, or NAME
    ///                                              as the disk has it, if the writer has not taken it up yet
    RegularFile Find(const std::string& file, Version version = Version::Current);
    /// Moves a damaged previous version out of the way for good, so that no later store writes over it. Returns where
    /// it is kept now, or nothing when it could not be moved, as while a store of the file is still to land.
    std::optional<std::filesystem::path> SetAsidePrevious(const std::string& file);
    /// Joins the frame's group. A later store of the same file in the same group replaces it. A store of the text
    /// that the file holds already, or will hold once what waits has landed, costs nothing.
    void Store(const std::string& file, std::string text);
    /// Keeps the damaged file beside it for good (once, however often the repair is tried), and stores the text in its
    /// place.
    void Repair(const std::string& file, std::string text);

    /// The game is about to stop (a pause, a quit, the end of the run): waits until what was stored is on the disk,
    /// within what is left of the one bound that the first of them started. Returns whether nothing is left.
    bool WaitBeforeStop();
    /// The game plays on after a pause: the next stop has a bound of its own.
    void Resume();
    /// Waits until what was stored is on the disk, or `longest` has passed, trying what failed once more. For tests
    /// and the benchmark; the game itself only waits before it stops.
    bool Wait(std::chrono::milliseconds longest = LongestWait);

    /// Stores that have not reached the disk yet, held aside ones included: one for each file of each group.
    std::size_t Waiting();
    /// What keeps stores off the disk now: None while nothing waits or the last attempt landed. Never waits.
    Trouble CurrentTrouble();

    FailureHook failsWhen{*this};

    /// A file's text that is still to land.
    struct Pending {
        std::string text;
        bool repairs = false;
    };
    /// By the file's one name.
    using Group = std::map<std::string, Pending>;
    /// What the writer shares with the game. It outlives the save disk while the writer runs.
    struct Shared;

private:
    std::string Normal(const std::string& file) const;
    void Add(const std::string& file, std::string text, bool repairs);
    /// Hands the frame's group to the writer.
    void CloseGroup();
    bool SettleBy(std::chrono::steady_clock::time_point deadline);
    void ReportMessages();

    const std::filesystem::path _folder;
    /// The frame's group, which only the main thread sees until it is closed.
    Group _open;
    /// What each file holds, or will hold once what waits has landed, as far as this run has seen it.
    std::map<std::string, std::string> _expected;
    std::shared_ptr<Shared> _shared;
    std::thread _writer;
    /// When the game began to stop, and has not resumed since.
    std::optional<std::chrono::steady_clock::time_point> _stoppingSince;
    std::size_t _leftAtLastWarning = 0;
};

}  // namespace Engine
