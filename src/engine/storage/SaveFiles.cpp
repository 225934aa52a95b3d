#include "engine/storage/SaveFiles.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/storage/SaveDisk.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr int DeepestNesting = 32;
constexpr int Indent = 2;

constinit SaveFiles::TypeAliases typeAliases;

bool IsEntry(const Json& entry) {
    return entry.contains("value") && entry.contains("type") && entry["type"].is_string();
}

/// Nothing unless the text is a whole file of {"key": {"type": ..., "value": ...}}.
std::optional<Json> Parse(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    bool tooDeep = false;
    const auto keepsShallow = [&](int depth, Json::parse_event_t, Json&) {
        return !(tooDeep |= depth > DeepestNesting);
    };
    Json contents = Json::parse(*text, keepsShallow, false);
    if (tooDeep || !contents.is_object() || !std::all_of(contents.begin(), contents.end(), IsEntry))
        return std::nullopt;
    return contents;
}

std::string TextOf(const Json& contents) {
    return contents.dump(Indent, ' ', false, Json::error_handler_t::replace) + '\n';
}

Json PreviousVersion(const std::string& file) {
    return Parse(Run::Get<SaveDisk>().Read(file, SaveDisk::Version::Previous)).value_or(Json::object());
}

/// Returns what is wrong with the entry, if anything.
std::optional<std::string> ReadEntry(Json& entry, const SaveVariable& variable) {
    const auto storedType = entry["type"].get<std::string>();
    const TypeId aliased = typeAliases.typeNamed ? typeAliases.typeNamed(storedType) : nullptr;
    if (aliased ? aliased != variable.type : storedType != variable.typeName) {
        return fmt::format("expected {}, found {}", variable.typeName, storedType);
    }
    try {
        variable.transfer(SaveNode(entry["value"], SaveNode::Direction::Read), variable.address);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return std::nullopt;
}

Json EntryOf(const SaveVariable& variable) {
    const auto alias = typeAliases.nameOf ? typeAliases.nameOf(variable.type) : std::nullopt;
    Json entry{{"type", alias.value_or(variable.typeName)}};
    variable.transfer(SaveNode(entry["value"], SaveNode::Direction::Write), variable.address);
    return entry;
}

}  // namespace

struct SaveFiles::Copies {
    /// A key of the wrong type only shows when it is read; stores of other keys may have spread it by then.
    Json previousAtFirstUse;
    Json lastRead;
    Json cached;
};

bool SaveFiles::UseTypeAliases(TypeAliases aliases) {
    typeAliases = aliases;
    return true;
}

SaveFiles::SaveFiles() = default;
SaveFiles::~SaveFiles() = default;

bool SaveFiles::KeyExists(const std::string& key, const std::string& file) {
    return Contents(file, Place::Disk).contains(key);
}

void SaveFiles::DeleteKey(const std::string& key, const std::string& file) {
    Json& contents = Contents(file, Place::Disk);
    if (contents.erase(key) > 0) Run::Get<SaveDisk>().Store(file, TextOf(contents));
    // Or the next store of the cached copy would bring the key back.
    if (Json& cached = _files[file]->cached; cached.is_object()) cached.erase(key);
}

void SaveFiles::Cache(const std::string& file) {
    Contents(file, Place::Cache);
}

void SaveFiles::StoreCached(const std::string& file) {
    Run::Get<SaveDisk>().Store(file, TextOf(Contents(file, Place::Cache)));
}

void SaveFiles::Load(const std::string& key, const std::string& file, const SaveVariable& variable, Place place) {
    Json& contents = Contents(file, place);
    if (!contents.contains(key)) return;
    if (const auto fault = ReadEntry(contents[key], variable)) {
        Log::Warning(
            fmt::format("Save file {} is damaged at \"{}\" ({}); using its previous value.", file, key, *fault));
        RecoverKey(key, file, variable, place);
    }
}

void SaveFiles::RecoverKey(const std::string& key, const std::string& file, const SaveVariable& variable, Place place) {
    Json& contents = Contents(file, place);
    contents.erase(key);
    for (Json previous : std::array{PreviousVersion(file), _files[file]->previousAtFirstUse}) {
        if (!previous.contains(key) || ReadEntry(previous[key], variable)) continue;
        contents[key] = previous[key];
        break;
    }
    Run::Get<SaveDisk>().Repair(file, TextOf(contents));
}

void SaveFiles::Save(const std::string& key, const std::string& file, const SaveVariable& variable, Place place) {
    Json& contents = Contents(file, place);
    contents[key] = EntryOf(variable);
    if (place == Place::Disk) Run::Get<SaveDisk>().Store(file, TextOf(contents));
}

Json& SaveFiles::Contents(const std::string& file, Place place) {
    std::unique_ptr<Copies>& copies = _files[file];
    if (!copies) copies = std::make_unique<Copies>(Copies{PreviousVersion(file)});
    if (place == Place::Disk) return copies->lastRead = ReadFromDisk(file);
    if (copies->cached.is_null()) copies->cached = ReadFromDisk(file);
    return copies->cached;
}

Json SaveFiles::ReadFromDisk(const std::string& file) {
    SaveDisk& disk = Run::Get<SaveDisk>();
    const std::optional<std::string> text = disk.Read(file);
    if (std::optional<Json> contents = Parse(text)) return *std::move(contents);

    Json previous = PreviousVersion(file);
    if (!text && previous.empty()) return previous;
    const std::string_view fault = !text ? "missing" : text->empty() ? "empty or unreadable" : "cut short or garbled";
    const std::string_view remedy = previous.empty() ? "there is no previous version" : "using its previous version";
    Log::Warning(fmt::format("Save file {} is {}; {}.", file, fault, remedy));
    disk.Repair(file, TextOf(previous));
    return previous;
}

}  // namespace Engine
