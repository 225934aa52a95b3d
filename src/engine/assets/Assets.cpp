/*
 * Builds configs, file assets and templates on demand, and finds those with a path again by that
 * path. For a config, AssetData first merges what it extends and what stands beside its `each`,
 * then BuildAsset creates the object and loads its fields, which may lead back into this class.
 * Templates are expanded, built as a bare tree and then filled in the same way. What is built with
 * limits enforced also queues its Check, and CheckAll runs that queue after loading every file,
 * since a check may look at other assets.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Run.h"
#include "engine/inject/InjectionCheck.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

// Bounds both a chain of `extends` and data nested in place. Anything deeper is taken to hold
// itself, so a longer chain without a loop is refused as well.
constexpr int DeepestNesting = 16;

bool IsPartial(const DataNode& data) {
    const DataNode* partial = data.Find("partial");
    return partial && partial->AsBool();
}

void EraseEntry(DataNode& map, std::string_view key) {
    std::erase_if(map.items, [key](const DataNode& entry) { return entry.key == key; });
}

const RegisteredType* FileAssetType(const std::string& path) {
    return TypeRegistry::WithExtension(std::filesystem::path(path).extension().string());
}

/// How many letters one must change, add or drop to turn one word into the other.
std::size_t EditDistance(std::string_view from, std::string_view to) {
    // After each round, row[j] is the distance from the first i letters of one word to the first j
    // of the other, so a single row is enough.
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = std::exchange(row[0], i);
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t kept = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            // The old row[j] becomes the diagonal for the next column. The three choices are
            // keeping or changing a letter, dropping one and adding one.
            diagonal = std::exchange(row[j], std::min({kept, row[j] + 1, row[j - 1] + 1}));
        }
    }
    return row.back();
}

/// Fails at a key of the map that looks like a slip for one of the meant keys, if there is one, saying what it lacks.
void RefuseSlip(const DataNode& map, std::initializer_list<std::string_view> meant, std::string_view lack) {
    constexpr std::size_t LikelySlip = 1;
    for (const DataNode& entry : map.items) {
        for (const std::string_view key : meant) {
            // A distance of 0 fails too, so callers must first make sure that the map has none of
            // the meant keys. "typ" is one step from "type" and is caught; "tpye" is two steps
            // away and is not.
            if (EditDistance(entry.key, key) <= LikelySlip) {
                entry.Fail(fmt::format("\"{}\" should be \"{}\"? {}", entry.key, key, lack));
            }
        }
    }
}

std::string UsedAt(const DataOrigin& from) {
    return fmt::format("{}:{}", *from.file, from.line);
}

/// A config that names neither its type nor its base is blamed in its own file: at the key that looks like a slip
/// for one of them, else at its first line.
[[noreturn]] void RefuseUntyped(const DataNode& root, const std::string& path, const DataOrigin& from) {
    const std::string lack = fmt::format("{} has no \"type\" and is used as a config at {}", path, UsedAt(from));
    RefuseSlip(root, {"type", "extends"}, lack);
    root.Fail(fmt::format("{} has no \"type\" or \"extends\" and is used as a config at {}", path, UsedAt(from)));
}

/// An entry is asked of a file that holds no `each`: the file is blamed, since the reference may well be right.
[[noreturn]] void RefuseWithoutEach(const DataNode& root, const std::string& path, const DataOrigin& from) {
    const std::string file = path.substr(0, path.find('#'));
    const std::string lack = fmt::format("{} has no \"each\", and {} is used at {}", file, path, UsedAt(from));
    RefuseSlip(root, {"each"}, lack);
    root.Fail(lack);
}

bool HoldsComponents(const SceneObject& object) {
    return !object.Components().empty() ||
           std::ranges::any_of(object.OwnedChildren(), [](const auto& child) { return HoldsComponents(*child); });
}

/// Counts how deep data written in place is nested, since through `template` or `extends` it can hold itself.
class NestingGuard {
public:
    NestingGuard(int& depth, const DataNode& data) : _depth(depth) {
        // Tested before counting: when a constructor throws, its destructor does not run, and the
        // depth would stay one too high.
        if (_depth >= DeepestNesting) data.Fail("this holds itself");
        ++_depth;
    }
    ~NestingGuard() { --_depth; }

private:
    int& _depth;
};

}  // namespace

std::string_view Asset::Name() const {
    const std::size_t start = _path.find_last_of("/#");
    return start == std::string::npos ? std::string_view(_path) : std::string_view(_path).substr(start + 1);
}

const DataOrigin& Asset::OriginOf(std::string_view field, std::size_t item) const {
    const auto entry = std::ranges::find(_entryOrigins, field, &EntryOrigin::key);
    if (entry == _entryOrigins.end()) return _origin;
    if (item == NoItem) return entry->origin;
    // An item past the end, or of an entry that is no list, falls back to the entry's own place.
    return item < entry->items.size() ? entry->items[item] : entry->origin;
}

Assets::Assets() : _files(Run::Current().setup.assetsFolder) {}

Assets::~Assets() = default;

Ref<SceneObject> Assets::LoadTemplate(const std::string& path) {
    return &TemplateAt(ReferenceTo(path));
}

void Assets::CheckAll() {
    for (const std::string& name : _files.List()) LoadEverythingIn(name);
    // By index: a check may load something more.
    for (std::size_t i = 0; i < _pendingChecks.size(); ++i) {
        // A copy, because a check that loads something can grow the vector and move its elements.
        const PendingCheck check = _pendingChecks[i];
        try {
            check.subject->Check(Checker(check.origin));
        } catch (const DataError&) {
            // A DataError already names its place in the data; other exceptions get the place of
            // the checked subject.
            throw;
        } catch (const std::exception& error) {
            check.origin.Fail(error.what());
        }
    }
    // Has to run before the lists are emptied, as it reads the checked and referenced templates
    // and looks up origins among the pending checks.
    CheckInjections();
    _pendingChecks = {};
    _checkedAssets = {};
    _checkedTemplates = {};
    _referencedTemplates = {};
    _files.Forget();
}

void Assets::LoadEverythingIn(const std::string& name) {
    // Paths leave ".yaml" out, so a name with an ending is a file of another format. It is passed
    // over when no asset type is registered for that ending.
    if (std::filesystem::path(name).has_extension()) {
        if (FileAssetType(name)) AssetAt(ReferenceTo(name));
        return;
    }
    const DataNode& root = _files.Parsed(name, DataFiles::OriginOf(name));
    // Partial data may lack what a whole config or template needs, so it is only read through
    // whatever builds on it.
    if (IsPartial(root)) return;
    if (const DataNode* each = root.Find("each")) {
        for (const DataNode& entry : each->AsMap()) {
            if (!IsPartial(entry)) AssetAt(ReferenceTo(name + "#" + entry.key));
        }
    } else if (root.Find("type") || root.Find("extends")) {
        AssetAt(ReferenceTo(name));
    } else {
        // A config whose "type" is misspelt would be read as a template, which has no such key anyway.
        RefuseSlip(root, {"type", "extends", "each"},
                   fmt::format("{} has no \"type\", so it reads as a template", name));
        // Loading comes first in the condition on purpose: with the folder test in front,
        // templates outside the scenes folder would never be loaded here.
        if (!HoldsComponents(*LoadTemplate(name)) && name.starts_with(Scenes::Folder)) {
            root.Fail("the scene holds no component, so nothing in it would ever run or show");
        }
    }
}

Ref<SceneObject> Assets::TemplateFromText(const std::string& yaml) {
    return &TemplateInPlace(DataNode::Parse(yaml, "(text)"), false);
}

Ref<Asset> Assets::AssetFromText(const std::string& yaml) {
    return &AssetInPlace(DataNode::Parse(yaml, "(text)"), {}, false);
}

DataNode Assets::ReferenceTo(const std::string& path) {
    // A path given by code has no line of data that refers to it, so complaints point at the file
    // itself, with any "#entry" cut off.
    return {DataNode::Kind::Scalar, {}, path, {}, DataFiles::OriginOf(path.substr(0, path.find('#')))};
}

Asset& Assets::AssetAt(const DataNode& path) {
    // This also finds an asset whose fields are still being read, which is what lets two configs
    // refer to each other without endless loading.
    if (const auto found = _assets.find(path.AsText()); found != _assets.end()) return *found->second;
    if (FileAssetType(path.text)) return ReadFileAsset(path);
    const DataNode data = AssetData(path.text, path.origin, 0);
    if (IsPartial(data)) path.Fail(fmt::format("{} is partial: it can only be extended", path.text));
    return BuildAsset(data, path.text, {}, true);
}

Asset& Assets::AssetInPlace(const DataNode& data, std::string_view defaultType, bool enforceLimits) {
    // Lives until the fields are loaded, since an asset written in place inside this one comes
    // through here again.
    const NestingGuard guard(_depthInPlace, data);
    // The empty path keeps it out of the lookup by path, so the same data written in two places
    // makes two assets.
    return BuildAsset(WithBase(data, 0), {}, defaultType, enforceLimits);
}

DataNode Assets::AssetData(const std::string& path, const DataOrigin& from, int depth) {
    // The depth grows by one with each `extends`, so a loop of bases ends here rather than in
    // endless recursion.
    if (depth > DeepestNesting) from.Fail(fmt::format("{} extends itself", path));
    const auto hash = path.find('#');
    const std::string name = path.substr(0, hash);
    const DataNode& root = _files.Parsed(name, from);
    const DataNode* each = root.Find("each");
    if (hash == std::string::npos) {
        if (each) from.Fail(fmt::format("{0} holds several entries; name one as \"{0}#name\"", path));
        if (!root.Find("type") && !root.Find("extends")) RefuseUntyped(root, path, from);
        return WithBase(root, depth);
    }
    if (!each) RefuseWithoutEach(root, path, from);
    const DataNode* entry = _files.EachEntry(name, std::string_view(path).substr(hash + 1), from);
    if (!entry) from.Fail(fmt::format("there is no {}", path));
    entry->AsMap();

    // What stands beside `each` is common to all of its entries.
    DataNode common{DataNode::Kind::Map, {}, {}, {}, entry->origin};
    // The `each` entry is recognised by its address inside root.items, so the lambda must take the
    // items by reference; a copy would never match.
    std::ranges::copy_if(root.items, std::back_inserter(common.items), [&](auto& item) { return &item != each; });
    DataNode data = WithBase(common, depth);
    // The entry goes on last and wins. With a speed of 1 and a health of 5 beside `each`, an entry
    // with a speed of 3 ends up with 3 and 5. What the entry extends also beats the common part.
    // An entry that is no map adds nothing.
    if (entry->IsMap()) data.Merge(WithBase(*entry, depth));
    return data;
}

DataNode Assets::WithBase(const DataNode& data, int depth) {
    // Copied, or laid over its base: either way it counts against what all the data may build, so that no chain of
    // bases, nor a long `each` with much beside it, can grow without bound.
    _files.Budget().ChargeCopy(data, data.origin);
    const DataNode* base = data.Find("extends");
    if (!base) return data;
    DataNode merged = AssetData(base->AsText(), base->origin, depth + 1);
    // Being partial concerns the base alone; if the key were kept, everything that extends it
    // would count as partial too.
    EraseEntry(merged, "partial");
    // The data goes over its base, so its own values win.
    merged.Merge(data);
    return merged;
}

Asset& Assets::BuildAsset(const DataNode& data, const std::string& path, std::string_view defaultType,
                          bool enforceLimits) {
    const DataNode* typeNode = data.Find("type");
    // The default type only steps in when the data names none, as a map written in place may do.
    const std::string_view typeName = typeNode ? std::string_view(typeNode->AsText()) : defaultType;
    const RegisteredType* type = TypeRegistry::Named(typeName);
    // Components belong to templates, and types with a file ending are read from bytes, so neither
    // can be built from a config.
    if (!type || type->isComponent || !type->extension.empty()) {
        (typeNode ? *typeNode : data).Fail(fmt::format("\"{}\" is not a type of config", typeName));
    }
    // Known before its fields are read, since they may lead back to it.
    auto& asset = static_cast<Asset&>(*_owned.emplace_back(type->CreateAsset()));
    asset._path = path;
    asset._origin = data.origin;
    for (const DataNode& entry : data.items) {
        Asset::EntryOrigin& kept = asset._entryOrigins.emplace_back(entry.key, entry.origin);
        // Kept past loading so that OriginOf can point a later complaint at a single item of a
        // list.
        if (entry.IsList()) std::ranges::transform(entry.items, std::back_inserter(kept.items), &DataNode::origin);
    }
    if (!path.empty()) _assets.emplace(path, &asset);
    if (enforceLimits) _checkedAssets.push_back(&asset);

    Fields fields;
    asset.Describe(fields);
    // The listed keys are used up by this class while it merges and picks the type; they are not
    // fields of the asset.
    fields.Load(data, typeName, {nullptr, enforceLimits}, {"type", "extends", "partial"});
    asset.OnLoaded();
    // Queued after loading, so assets that its fields cause to be built are checked before it. The
    // list of checked assets is filled before loading and has the opposite order.
    if (enforceLimits) _pendingChecks.push_back({&asset, data.origin});
    return asset;
}

Asset& Assets::ReadFileAsset(const DataNode& path) {
    std::string bytes = _files.ReadBytes(path.text, path.origin);
    // The cast relies on types registered with a file ending being FileAssets. AssetAt has already
    // made sure that there is a type for this one.
    auto& asset = static_cast<FileAsset&>(*_owned.emplace_back(FileAssetType(path.text)->CreateAsset()));
    asset._path = path.text;
    try {
        asset.Read(std::move(bytes));
    } catch (const std::exception& error) {
        // Bad content is blamed on the file itself, whereas reading the bytes above is given the
        // place that refers to it.
        DataFiles::OriginOf(path.text).Fail(error.what());
    }
    // Entered only once Read has succeeded, so a failed read leaves nothing behind to be found
    // under the path.
    return *(_assets[path.text] = &asset);
}

SceneObject& Assets::TemplateAt(const DataNode& path) {
    if (const auto found = _templates.find(path.AsText()); found != _templates.end()) return *found->second;
    if (IsPartial(_files.Parsed(path.text, path.origin))) {
        path.Fail(fmt::format("{} is partial: it can only be used through \"template\"", path.text));
    }
    return BuildTemplate(TemplateExpander(_files).ExpandFile(path.text, path.origin), path.text, true);
}

SceneObject& Assets::TemplateInPlace(const DataNode& data, bool enforceLimits) {
    const NestingGuard guard(_depthInPlace, data);
    return BuildTemplate(TemplateExpander(_files).Expand(data), {}, enforceLimits);
}

SceneObject& Assets::ReferencedTemplate(const DataNode& reference, bool enforceLimits) {
    SceneObject& root = reference.IsMap() ? TemplateInPlace(reference, enforceLimits) : TemplateAt(reference);
    // Noted even when the template was built earlier, because CheckAll may have loaded the file
    // before any field referred to it.
    _referencedTemplates.insert(&root);
    return root;
}

SceneObject& Assets::BuildTemplate(const ObjectData& data, const std::string& path, bool enforceLimits) {
    TreeBuilder builder;
    auto& root = static_cast<SceneObject&>(*_owned.emplace_back(builder.BuildShape(data)));
    // Between building the shape and loading the fields, so that a field which refers to this same
    // template finds it instead of building it again.
    if (!path.empty()) _templates.emplace(path, &root);
    builder.LoadFields(enforceLimits);
    if (enforceLimits) {
        // Each component is queued on its own, so that a failed check points at that component's
        // data and not at the top of the template.
        for (const auto& [component, fields] : builder.Components())
            _pendingChecks.push_back({component, fields->origin});
        _checkedTemplates.push_back({&root, path});
    }
    return root;
}

void Assets::CheckInjections() const {
    const auto originOf = [this](const Component& component) -> const DataOrigin* {
        // Gives null for a component that was never queued, which is the case for those built
        // without limits.
        const auto found = std::ranges::find(_pendingChecks, &component, &PendingCheck::subject);
        return found != _pendingChecks.end() ? &found->origin : nullptr;
    };
    const std::string& projectPath = Run::Current().setup.projectContext;
    // Stays without a root when no project template is set or none of the checked trees has its
    // path.
    TemplateTree project{nullptr, projectPath};
    std::vector<TemplateTree> scenes;
    std::vector<TemplateTree> others;
    for (const TemplateTree& tree : _checkedTemplates) {
        // Tested first, so that a project template kept in the scenes folder is not taken for a
        // scene.
        if (!projectPath.empty() && tree.path == projectPath) {
            project = tree;
        } else if (tree.path.starts_with(Scenes::Folder)) {
            scenes.push_back(tree);
        } else if (_referencedTemplates.contains(tree.root)) {
            // Other templates only go into play through fields that refer to them.
            others.push_back(tree);
        }
    }
    InjectionCheck(originOf).Run(project, scenes, others);
}

}  // namespace Engine
