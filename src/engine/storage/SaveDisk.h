#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// Keeps the texts of the save folder whole through kills and full disks. Beside a file lie its version before the last
/// store ("Name.previous") and whatever was found damaged ("Name.damaged-1"). Reached by Run::Get<SaveDisk>().
class SaveDisk {
public:
    enum class Version { Current, Previous };
    enum class Operation { CreateFolder, SetAside, Open, Write, Sync, KeepPrevious, Replace };

    /// Whether the path names a file inside the save folder. Everything below throws for one that does not.
    static bool IsInside(const std::string& file);

    /// What was last stored, even if it has not reached the disk yet; nothing when there is no such file.
    std::optional<std::string> Read(const std::string& file, Version version = Version::Current) const;
    /// A store that fails leaves the old file whole, and is tried again with every later store of any file.
    void Store(const std::string& file, std::string text);
    /// Moves the damaged file out of the way for good, and stores the text in its place.
    void Repair(const std::string& file, std::string text);

    /// For tests: an operation fails, as on a full disk, whenever this returns true.
    std::function<bool(Operation)> failsWhen;

private:
    struct Unstored {
        std::string text;
        bool replacesDamaged = false;
        bool failureLogged = false;
    };

    static std::filesystem::path PathOf(const std::string& file);
    bool TryStore(const std::string& file, Unstored& unstored) const;
    void SetAside(const std::filesystem::path& path) const;
    void WriteSynced(const std::filesystem::path& path, const std::string& text) const;
    void KeepPrevious(const std::filesystem::path& path) const;
    void Begin(Operation operation) const;

    std::map<std::string, Unstored> _unstored;
};

}  // namespace Engine
