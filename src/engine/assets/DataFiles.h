#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataNode.h"

namespace Engine {

/// The files under the assets folder. A YAML file goes by its path without ".yaml", and is parsed once. Only regular
/// files (or links to them) are read, and none larger than a file of its kind may be.
class DataFiles {
public:
    /// What a file other than YAML may hold; the largest of ours, a piece of music, holds 2.4 MB.
    static constexpr std::size_t MostAssetBytes = 32 << 20;

    explicit DataFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Every file's name as references give it, sorted: whatever stands in the folders, so that the check reads it.
    std::vector<std::string> List() const;
    /// Whether anything stands there, be it a file or not.
    bool Exists(const std::string& name) const;
    /// `from` is blamed when there is no such file; the file itself when it is something else, or too large.
    std::string ReadBytes(const std::string& name, const DataOrigin& from) const;
    const DataNode& Parsed(const std::string& name, const DataOrigin& from);
    /// The entry of that key in the file's `each`, or null, found without a search through all of them.
    const DataNode* EachEntry(const std::string& name, std::string_view key, const DataOrigin& from);
    /// What all the data has built since the files were last forgotten.
    DataBudget& Budget() { return _budget; }
    /// The first line of a file, for messages.
    static DataOrigin OriginOf(const std::string& name);

    /// Puts YAML text in the place of a file, for tests.
    void AddText(const std::string& name, const std::string& text);
    /// Frees the parsed files; they are read again should they be needed.
    void Forget();

private:
    static std::string FileNameOf(const std::string& name);

    std::filesystem::path _folder;
    std::map<std::string, DataNode> _parsed;
    std::map<std::string, std::unordered_map<std::string_view, const DataNode*>> _eachEntries;
    std::map<std::string, std::string> _texts;
    DataBudget _budget;
};

}  // namespace Engine
