#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataFiles.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct ObjectData;
struct TemplateTree;

/// Loads each config, template, scene and file asset once and keeps it for the run. Paths start inside the assets
/// folder and leave ".yaml" out; "file#name" is one entry of a file's `each`. Bad data throws a DataError.
class Assets {
public:
    Assets();
    ~Assets();

    template <class T>
    Ref<T> Load(const std::string& path) {
        const DataNode reference = ReferenceTo(path);
        const Ref<T> asset = dynamic_cast<T*>(&AssetAt(reference));
        if (!asset) reference.Fail("this must be a " + std::string(TypeName<T>));
        return asset;
    }

    /// Empty when there is no such file.
    template <class T>
    Ref<T> LoadIfPresent(const std::string& path) {
        return _assets.contains(path) || _files.Exists(path) ? Load<T>(path) : Ref<T>();
    }

    Ref<SceneObject> LoadTemplate(const std::string& path);

    /// Loads every file there is, then runs every Check. The game does this before its first scene.
    void CheckAll();

    /// A template or an asset from YAML text. Field limits and Checks do not apply to it.
    Ref<SceneObject> TemplateFromText(const std::string& yaml);
    Ref<Asset> AssetFromText(const std::string& yaml);

    DataFiles& Files() { return _files; }

    /// Every asset of the class that the check at start has built so far, in the order it built them, written in
    /// place too; for a check that compares an asset with all others of its kind.
    template <class T>
    std::vector<const T*> Checked() const {
        std::vector<const T*> found;
        for (const Asset* asset : _checkedAssets) {
            if (const auto* typed = dynamic_cast<const T*>(asset)) found.push_back(typed);
        }
        return found;
    }

    // What reference fields resolve through: a path, or a map written in place.
    Asset& AssetAt(const DataNode& path);
    Asset& AssetInPlace(const DataNode& data, std::string_view defaultType, bool enforceLimits);
    SceneObject& TemplateAt(const DataNode& path);
    SceneObject& TemplateInPlace(const DataNode& data, bool enforceLimits);
    /// A template that a field refers to, by its path or written in place; play may instantiate it into any scene.
    SceneObject& ReferencedTemplate(const DataNode& reference, bool enforceLimits);

private:
    struct PendingCheck {
        Described* subject;
        DataOrigin origin;
    };

    static DataNode ReferenceTo(const std::string& path);
    void LoadEverythingIn(const std::string& name);
    DataNode AssetData(const std::string& path, const DataOrigin& from, int depth);
    DataNode WithBase(const DataNode& data, int depth);
    Asset& BuildAsset(const DataNode& data, const std::string& path, std::string_view defaultType, bool enforceLimits);
    Asset& ReadFileAsset(const DataNode& path);
    SceneObject& BuildTemplate(const ObjectData& data, const std::string& path, bool enforceLimits);
    void CheckInjections() const;

    DataFiles _files;
    std::vector<std::unique_ptr<Object>> _owned;
    std::map<std::string, Asset*> _assets;
    std::map<std::string, SceneObject*> _templates;
    std::vector<PendingCheck> _pendingChecks;
    std::vector<const Asset*> _checkedAssets;
    std::vector<TemplateTree> _checkedTemplates;
    std::set<const SceneObject*> _referencedTemplates;
    int _depthInPlace = 0;
};

}  // namespace Engine
