#include "engine/storage/SaveFiles.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/storage/SaveDisk.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

using Status = RegularFile::Status;

constexpr std::size_t DeepestNesting = 32;
/// What a deleted key leaves in its file, so that its value in the previous version is not taken for one lost.
constexpr const char* DeletedType = "deleted";

constinit SaveFiles::TypeAliases typeAliases;

bool IsEntry(const Json& entry) {
    return entry.contains("value") && entry.contains("type") && entry["type"].is_string();
}

bool IsDeleted(const Json& entry) {
    return entry["type"] == DeletedType;
}

/// How the reader names a text too large for it.
std::string TooLarge(const std::string& what) {
    return fmt::format("far larger than any save file ({})", what);
}

/// Builds a file's contents as the reader goes, in time linear in the text. It stops at a key given twice in one
/// object, which would otherwise leave the last one to win unseen, and at nesting deeper than any file of ours.
class ContentsBuilder {
public:
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

    bool key(Json::string_t& key) {
        if (_open.back()->contains(key)) {
            fault = fmt::format("garbled: it gives \"{}\" twice", key);
            return false;
        }
        _key = std::move(key);
        return true;
    }

    Json contents;
    std::string fault = "cut short or garbled";

private:
    Json& Place(Json value) {
        if (_open.empty()) return contents = std::move(value);
        Json& parent = *_open.back();
        if (!parent.is_array()) return parent[std::move(_key)] = std::move(value);
        // The parent grows only while none of its items is open, so the pointers held stay good.
        parent.push_back(std::move(value));
        return parent.back();
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        _open.push_back(&Place(std::move(container)));
        return _open.size() <= DeepestNesting;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<Json*> _open;
    std::string _key;
};

/// A whole file of {"key": {"type": ..., "value": ...}}, or what is wrong with the text.
struct Reading {
    std::optional<Json> contents;
    std::string fault;
};

Reading Parse(const RegularFile& found) {
    switch (found.status) {
        case Status::Missing: return {std::nullopt, "missing"};
        case Status::NotAFile: return {std::nullopt, found.what + ", not a file"};
        case Status::TooLarge: return {std::nullopt, TooLarge(found.what)};
        case Status::Unreadable: return {std::nullopt, fmt::format("unreadable ({})", found.what)};
        case Status::Read: break;
    }
    const std::string& text = found.text;
    if (text.empty()) return {std::nullopt, "empty"};
    // A text that has not reached the disk yet was never measured.
    if (text.size() > SaveDisk::LargestFile) {
        return {std::nullopt, TooLarge(fmt::format("a text of {} bytes, where at most {} are read", text.size(),
                                                   SaveDisk::LargestFile))};
    }
    ContentsBuilder builder;
    if (!Json::sax_parse(text, &builder) || !builder.contents.is_object() ||
        !std::all_of(builder.contents.begin(), builder.contents.end(), IsEntry)) {
        return {std::nullopt, builder.fault};
    }
    return {std::move(builder.contents), ""};
}

/// On one line: indented, the death places took 2.5 times their compact size, past what the reader takes.
std::string TextOf(const Json& contents) {
    return contents.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// A text larger than the reader takes would be set aside at the next launch with everything in it: the file keeps
/// what it holds instead, and the game's own fault is logged as one.
bool FitsOnDisk(const std::string& file, const std::string& text) {
    if (text.size() <= SaveDisk::LargestFile) return true;
    Log::Error(
        fmt::format("Save file {} is not stored: its text of {} bytes is more than the {} that are read; it "
                    "keeps what it held.",
                    file, text.size(), SaveDisk::LargestFile));
    return false;
}

/// Stores the file's contents, or repairs it with them, keeping the damaged file aside.
void StoreContents(const std::string& file, const Json& contents, bool repairs = false) {
    std::string text = TextOf(contents);
    if (!FitsOnDisk(file, text)) return;
    if (repairs) {
        Run::Get<SaveDisk>().Repair(file, std::move(text));
    } else {
        Run::Get<SaveDisk>().Store(file, std::move(text));
    }
}

/// A damaged previous version is set aside at once, as a damaged file is: the next store would write over it.
Json PreviousVersion(const std::string& file) {
    SaveDisk& disk = Run::Get<SaveDisk>();
    const RegularFile found = disk.Find(file, SaveDisk::Version::Previous);
    Reading reading = Parse(found);
    if (reading.contents) return *std::move(reading.contents);
    if (found.status != Status::Missing) {
        const auto aside = disk.SetAsidePrevious(file);
        Log::Warning(fmt::format("Save file {}.previous is {}; {}.", file, reading.fault,
                                 aside ? "it is kept as " + aside->string()
                                       : std::string("it could not be moved, and a later store may replace it")));
    }
    return Json::object();
}

/// Returns what is wrong with the entry, if anything.
std::optional<std::string> ReadEntry(Json& entry, const SaveVariable& variable) {
    const auto storedType = entry["type"].get<std::string>();
    const TypeId aliased = typeAliases.typeNamed ? typeAliases.typeNamed(storedType) : nullptr;
    if (aliased ? aliased != variable.type : storedType != variable.typeName) {
        return fmt::format("found the type {}, expected {}", SaveNode::Quote(storedType),
                           SaveNode::Quote(variable.typeName));
    }
    try {
        variable.transfer(SaveNode(entry["value"], SaveNode::Direction::Read), variable);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return std::nullopt;
}

Json EntryOf(const SaveVariable& variable) {
    const auto alias = typeAliases.nameOf ? typeAliases.nameOf(variable.type) : std::nullopt;
    Json entry{{"type", alias.value_or(variable.typeName)}};
    variable.transfer(SaveNode(entry["value"], SaveNode::Direction::Write), variable);
    return entry;
}

/// The variable's value as the file would hold it, for a message.
std::string QuoteOf(const SaveVariable& variable) {
    return SaveNode::Quote(EntryOf(variable)["value"]);
}

}  // namespace

struct SaveFiles::Copies {
    /// A key of the wrong type only shows when it is read; stores of other keys may have spread it by then.
    Json previousAtFirstUse;
    Json lastRead;
    Json cached;
    /// The damaged file is kept aside once: what later repairs of the run find is the sound text of the first.
    bool setAside = false;
};

bool SaveFiles::UseTypeAliases(TypeAliases aliases) {
    typeAliases = aliases;
    return true;
}

SaveFiles::SaveFiles() = default;
SaveFiles::~SaveFiles() = default;

bool SaveFiles::KeyExists(const std::string& key, const std::string& file) {
    const Json& contents = Contents(file, Place::Disk);
    return contents.contains(key) && !IsDeleted(contents[key]);
}

void SaveFiles::DeleteKey(const std::string& key, const std::string& file) {
    const Json deleted{{"type", DeletedType}, {"value", nullptr}};
    Json& contents = Contents(file, Place::Disk);
    if (contents.contains(key) && !IsDeleted(contents[key])) {
        contents[key] = deleted;
        StoreContents(file, contents);
    }
    // Or the next store of the cached copy would bring the key back.
    if (Json& cached = _files[file]->cached; cached.is_object() && cached.contains(key)) cached[key] = deleted;
}

void SaveFiles::Cache(const std::string& file) {
    Contents(file, Place::Cache);
}

void SaveFiles::StoreCached(const std::string& file) {
    StoreContents(file, Contents(file, Place::Cache));
}

void SaveFiles::Load(const std::string& key, const std::string& file, const SaveVariable& variable, Place place) {
    Json& contents = Contents(file, place);
    if (!contents.contains(key)) {
        // A key that the file lost is damage, as a garbled one is; one that the game never wrote takes its default.
        Json& previous = _files[file]->previousAtFirstUse;
        if (!previous.contains(key) || IsDeleted(previous[key]) || ReadEntry(previous[key], variable)) return;
        const bool fromPrevious = RecoverKey(key, file, variable, place);
        Log::Warning(
            fmt::format("Save file {} is damaged at \"{}\" (found no such key, expected the one that its "
                        "previous version holds); using {}, {}.",
                        file, key, fromPrevious ? "its previous version's value" : "the default", QuoteOf(variable)));
        return;
    }
    if (IsDeleted(contents[key])) return;
    if (const auto fault = ReadEntry(contents[key], variable)) {
        const bool fromPrevious = RecoverKey(key, file, variable, place);
        Log::Warning(fmt::format("Save file {} is damaged at \"{}\" ({}); using {}, {}.", file, key, *fault,
                                 fromPrevious ? "its previous version's value" : "the default", QuoteOf(variable)));
    }
}

bool SaveFiles::RecoverKey(const std::string& key, const std::string& file, const SaveVariable& variable, Place place) {
    Json& contents = Contents(file, place);
    contents.erase(key);
    bool found = false;
    for (Json previous : std::array{PreviousVersion(file), _files[file]->previousAtFirstUse}) {
        if (!previous.contains(key) || ReadEntry(previous[key], variable)) continue;
        contents[key] = previous[key];
        found = true;
        break;
    }
    // The damaged file is kept aside by the first repair of the run only.
    StoreContents(file, contents, !std::exchange(_files[file]->setAside, true));
    return found;
}

void SaveFiles::Save(const std::string& key, const std::string& file, const SaveVariable& variable, Place place) {
    Json& contents = Contents(file, place);
    contents[key] = EntryOf(variable);
    if (place == Place::Disk) StoreContents(file, contents);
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
    const RegularFile found = disk.Find(file);
    Reading reading = Parse(found);
    if (reading.contents) return *std::move(reading.contents);

    Json previous = PreviousVersion(file);
    if (found.status == Status::Missing && previous.empty()) return previous;
    const std::string_view remedy = previous.empty()
                                        ? "it has no sound previous version, so each of its keys takes its default"
                                        : "using its previous version";
    Log::Warning(fmt::format("Save file {} is {}; {}.", file, reading.fault, remedy));
    _files[file]->setAside = true;
    StoreContents(file, previous, true);
    return previous;
}

}  // namespace Engine
