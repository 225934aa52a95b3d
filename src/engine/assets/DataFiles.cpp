#include "engine/assets/DataFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace Engine {

namespace fs = std::filesystem;

std::vector<std::string> DataFiles::List() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : _texts) names.push_back(name);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(_folder, error), end; !error && entry != end; entry.increment(error)) {
        fs::path name = entry->path().lexically_relative(_folder);
        if (name.extension() == ".yaml") name.replace_extension();
        // A link that leads back to itself cannot be followed; the error names it.
        std::error_code unreadable;
        if (!entry->is_regular_file(unreadable) && !unreadable) continue;
        if (unreadable) OriginOf(name.generic_string()).Fail("the file cannot be read: " + unreadable.message());
        names.push_back(name.generic_string());
    }
    if (error) throw DataError(fmt::format("{}: {}", _folder.string(), error.message()));
    std::ranges::sort(names);
    return names;
}

bool DataFiles::Exists(const std::string& name) const {
    // A reference names a file inside the folder, in its one plain spelling.
    const fs::path path(FileNameOf(name));
    const bool isInside = path.is_relative() && path == path.lexically_normal() && !name.starts_with("..");
    std::error_code ignored;
    return _texts.contains(name) || (isInside && fs::is_regular_file(_folder / path, ignored));
}

std::string DataFiles::ReadBytes(const std::string& name, const DataOrigin& from) const {
    if (const auto text = _texts.find(name); text != _texts.end()) return text->second;
    if (!Exists(name)) from.Fail(fmt::format("there is no file assets/{}", FileNameOf(name)));
    std::ifstream file(_folder / FileNameOf(name), std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(_folder / FileNameOf(name), error);
    if (!error && !fs::path(name).has_extension()) DataNode::RefuseSize(size, OriginOf(name));
    std::string bytes(error ? 0 : size, '\0');
    if (error || !file.read(bytes.data(), std::ssize(bytes))) OriginOf(name).Fail("the file cannot be read");
    return bytes;
}

const DataNode& DataFiles::Parsed(const std::string& name, const DataOrigin& from) {
    if (const auto found = _parsed.find(name); found != _parsed.end()) return found->second;
    if (fs::path(name).has_extension()) from.Fail(fmt::format("\"{}\" must name a YAML file, without ending", name));
    DataNode root = DataNode::Parse(ReadBytes(name, from), *OriginOf(name).file);
    if (!root.IsMap()) root.FailExpecting("a map");
    return _parsed.emplace(name, std::move(root)).first->second;
}

DataOrigin DataFiles::OriginOf(const std::string& name) {
    return {std::make_shared<const std::string>("assets/" + FileNameOf(name))};
}

void DataFiles::AddText(const std::string& name, const std::string& text) {
    _texts[name] = text;
    _parsed.erase(name);
}

void DataFiles::Forget() {
    _parsed.clear();
}

std::string DataFiles::FileNameOf(const std::string& name) {
    return fs::path(name).has_extension() ? name : name + ".yaml";
}

}  // namespace Engine
