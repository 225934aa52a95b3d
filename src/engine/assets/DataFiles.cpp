/*
 * Turns asset names into file contents and parsed trees. Parsed gets its text through ReadBytes,
 * which prefers a text put in by AddText to the file in the folder, and keeps the tree under its
 * name. EachEntry indexes that tree by key, with pointers and views into its nodes, so AddText and
 * Forget drop tree and index together. A name that leads nowhere is blamed on the place that
 * refers to it, a file that cannot be read on the file itself.
 */
#include "engine/assets/DataFiles.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/RegularFile.h"

namespace Engine {

namespace fs = std::filesystem;

std::vector<std::string> DataFiles::List() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : _texts) names.push_back(name);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(_folder, error), end; !error && entry != end; entry.increment(error)) {
        fs::path name = entry->path().lexically_relative(_folder);
        if (name.extension() == ".yaml") name.replace_extension();
        // Folders are walked into. Whatever else stands there is listed, a FIFO or a link to nothing too, so that
        // reading it says what it is. A link that leads back to itself cannot be followed; the error names it.
        std::error_code unreadable;
        if (entry->is_directory(unreadable)) continue;
        if (unreadable && unreadable != std::errc::no_such_file_or_directory) {
            OriginOf(name.generic_string()).Fail("the file cannot be read: " + unreadable.message());
        }
        names.push_back(name.generic_string());
    }
    // A failed step ends the walk just as its natural end does, so without this a partial list
    // would pass for a complete one.
    if (error) throw DataError(fmt::format("{}: {}", _folder.string(), error.message()));
    std::ranges::sort(names);
    return names;
}

bool DataFiles::Exists(const std::string& name) const {
    // A reference names a file inside the folder, in its one plain spelling.
    const fs::path path(FileNameOf(name));
    // "a/../b" normalizes to "b" and so differs from its own spelling, while "../b" is already
    // normal and needs the last test.
    const bool isInside = path.is_relative() && path == path.lexically_normal() && !name.starts_with("..");
    std::error_code ignored;
    // symlink_status does not follow a link, so a link to nothing still counts as standing here.
    return _texts.contains(name) || (isInside && fs::exists(fs::symlink_status(_folder / path, ignored)));
}

std::string DataFiles::ReadBytes(const std::string& name, const DataOrigin& from) const {
    if (const auto text = _texts.find(name); text != _texts.end()) return text->second;
    if (!Exists(name)) from.Fail(fmt::format("there is no file assets/{}", FileNameOf(name)));
    const bool isYaml = !fs::path(name).has_extension();
    const std::size_t mostBytes = isYaml ? DataNode::MostBytes : MostAssetBytes;
    RegularFile file = ReadRegularFile(_folder / FileNameOf(name), mostBytes);
    // Fail does not return, so no case falls through into the next and only Read reaches the end.
    switch (file.status) {
        case RegularFile::Status::Read: break;
        case RegularFile::Status::Missing: from.Fail(fmt::format("there is no file assets/{}", FileNameOf(name)));
        case RegularFile::Status::NotAFile:
            OriginOf(name).Fail(fmt::format("{} stands here instead of a file", file.what));
        case RegularFile::Status::TooLarge:
            OriginOf(name).Fail(fmt::format("the file holds more than {} KB, the most that a {} may hold",
                                            mostBytes >> 10, isYaml ? "data file" : "file of its kind"));
        case RegularFile::Status::Unreadable: OriginOf(name).Fail("the file cannot be read: " + file.what);
    }
    return std::move(file.text);
}

// The reference stays valid while other files are parsed, since a std::map does not move its
// elements, but not past AddText for this name or Forget. The budget is charged when a file is
// parsed, not when its tree is found here again.
const DataNode& DataFiles::Parsed(const std::string& name, const DataOrigin& from) {
    if (const auto found = _parsed.find(name); found != _parsed.end()) return found->second;
    if (fs::path(name).has_extension()) from.Fail(fmt::format("\"{}\" must name a YAML file, without ending", name));
    DataNode root = DataNode::Parse(ReadBytes(name, from), *OriginOf(name).file, &_budget);
    if (!root.IsMap()) root.FailExpecting("a map");
    return _parsed.emplace(name, std::move(root)).first->second;
}

const DataNode* DataFiles::EachEntry(const std::string& name, std::string_view key, const DataOrigin& from) {
    const DataNode& root = Parsed(name, from);
    // A file whose `each` is missing or not a map keeps an empty index, so every key gives null
    // without another look.
    const auto [entries, isNew] = _eachEntries.try_emplace(name);
    if (isNew) {
        // The parsed file stays as it is until it is forgotten, and this index with it.
        const DataNode* each = root.Find("each");
        if (each && each->IsMap()) {
            for (const DataNode& entry : each->items) entries->second.emplace(entry.key, &entry);
        }
    }
    const auto found = entries->second.find(key);
    return found != entries->second.end() ? found->second : nullptr;
}

DataOrigin DataFiles::OriginOf(const std::string& name) {
    return {std::make_shared<const std::string>("assets/" + FileNameOf(name))};
}

void DataFiles::AddText(const std::string& name, const std::string& text) {
    _texts[name] = text;
    _parsed.erase(name);
    _eachEntries.erase(name);
}

void DataFiles::Forget() {
    _eachEntries.clear();
    _parsed.clear();
    _budget.Reset();
}

std::string DataFiles::FileNameOf(const std::string& name) {
    // "maps/town" becomes "maps/town.yaml", while "music/theme.ogg" stays as it is.
    return fs::path(name).has_extension() ? name : name + ".yaml";
}

}  // namespace Engine
