#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/DataNode.h"

namespace Engine {

/// The files under the assets folder. A YAML file goes by its path without ".yaml", and is parsed once.
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Every file's name as references give it, sorted.
    std::vector<std::string> List() const;
    bool Exists(const std::string& name) const;
    /// `from` is blamed when there is no such file.
    std::string ReadBytes(const std::string& name, const DataOrigin& from) const;
    const DataNode& Parsed(const std::string& name, const DataOrigin& from);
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
    std::map<std::string, std::string> _texts;
};

}  // namespace Engine
