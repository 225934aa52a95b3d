#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/SaveNode.h"

namespace Engine {

/// Typed values by key in the files of the save folder, reached by Run::Get<SaveFiles>(). An absent file or key reads
/// as the fallback. Damage never reaches the caller: it is logged as a warning, saying which value is used, and the
/// previous version is used, or the fallback when it has none. A value outside the range that it is loaded with is
/// damage too.
class SaveFiles {
public:
    static inline const std::string DefaultFile = "Default.save";

    /// Other names for types, asked before the library's own.
    struct TypeAliases {
        std::optional<std::string> (*nameOf)(TypeId type) = nullptr;
        TypeId (*typeNamed)(const std::string& name) = nullptr;
    };
    /// For every run. Returns true, for a static to hold.
    static bool UseTypeAliases(TypeAliases aliases);

    SaveFiles();
    ~SaveFiles();

    // Direct access: each read opens the file, each write stores it.
    template <class T>
    T Load(const std::string& key, const std::string& file, T fallback, SaveRange range = {}) {
        Load(key, file, SaveVariable::Of(fallback, range), Place::Disk);
        return fallback;
    }
    template <class T>
    void Save(const std::string& key, const std::string& file, T value) {
        Save(key, file, SaveVariable::Of(value), Place::Disk);
    }
    bool KeyExists(const std::string& key, const std::string& file = DefaultFile);
    void DeleteKey(const std::string& key, const std::string& file = DefaultFile);

    // Access to the file's one copy in memory, which reaches the disk through StoreCached only.
    void Cache(const std::string& file);
    template <class T>
    T LoadCached(const std::string& key, const std::string& file, T fallback, SaveRange range = {}) {
        Load(key, file, SaveVariable::Of(fallback, range), Place::Cache);
        return fallback;
    }
    template <class T>
    void SaveCached(const std::string& key, const std::string& file, T value) {
        Save(key, file, SaveVariable::Of(value), Place::Cache);
    }
    void StoreCached(const std::string& file);

private:
    enum class Place { Disk, Cache };
    struct Copies;

    void Load(const std::string& key, const std::string& file, const SaveVariable& variable, Place place);
    void Save(const std::string& key, const std::string& file, const SaveVariable& variable, Place place);
    nlohmann::json& Contents(const std::string& file, Place place);
    nlohmann::json ReadFromDisk(const std::string& file);
    /// Whether a sound value was found in a previous version; the variable keeps its fallback when not.
    bool RecoverKey(const std::string& key, const std::string& file, const SaveVariable& variable, Place place);

    std::map<std::string, std::unique_ptr<Copies>> _files;
};

}  // namespace Engine
