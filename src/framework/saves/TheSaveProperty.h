#pragma once

#include "engine/storage/SaveFiles.h"
#include "framework/Framework.h"
#include "framework/saves/ISaveProperty.h"
#include "framework/saves/SavePaths.h"
#include "framework/saves/SavesStorage.h"

namespace Vormex {

/// One persisted value, held by its owner: `TheSaveProperty<int> _draws{"DrawsCount", file, 0, {0, MostDraws}};`. The
/// key is loaded at the first read, and every assignment stores the whole file at once. A number gives the range it
/// can hold in play; one outside it that is read from the file is damage, and the previous value or the default is
/// used.
template <class T>
class TheSaveProperty : public ISaveProperty {
public:
    /// With an empty path the value lives in memory only.
    TheSaveProperty(std::string key, std::string filePath, bool addToStorage, T defaultValue, SaveRange range = {}) {
        _entry->value = std::move(defaultValue);
        _entry->range = range;
        if (filePath.empty()) return;
        _entry->key = std::move(key);
        _entry->file = std::move(filePath);
        Run::Get<SaveFiles>().Cache(_entry->file);
        if (addToStorage) SavesStorage::AddSave(_entry);
    }
    TheSaveProperty(std::string key, std::string filePath, T defaultValue, SaveRange range = {})
        : TheSaveProperty(std::move(key), std::move(filePath), true, std::move(defaultValue), range) {}
    /// In the save library's default file.
    TheSaveProperty(std::string key, T defaultValue, SaveRange range = {})
        : TheSaveProperty(std::move(key), SaveFiles::DefaultFile, true, std::move(defaultValue), range) {}

    const std::string& key() const { return _entry->key; }
    const std::string& filePath() const { return _entry->file; }
    bool autoSave() const override { return _autoStore; }

    const T& value() const { return _entry->Loaded(); }

    /// Also for the value it holds already.
    void SetValue(T newValue) {
        // Loading first lets a damaged key be found and set aside before it is written over.
        _entry->Loaded() = std::move(newValue);
        SavesStorage::MarkAssigned(_entry);
        Save();
        changed.Dispatch(_entry->value);
    }

    void Save() override {
        _entry->awaitsStore = true;
        SaveInternal();
        if (_autoStore) Store();
    }

    void Store() override {
        if (!std::exchange(_entry->awaitsStore, false) || filePath().empty()) return;
        SaveInternal();
        Run::Get<SaveFiles>().StoreCached(filePath());
    }

    /// Into the cached copy only.
    void SaveInternal() { _entry->WriteToCache(); }

    TheSaveProperty& SetAutoStore(bool autoStore) {
        _autoStore = autoStore;
        return *this;
    }

    void Dispose() override {
        SaveInternal();
        Store();
    }

    TheSignal<T> changed;

private:
    struct Entry : SavedEntry {
        T& Loaded() {
            if (!isUsed && !file.empty()) value = Run::Get<SaveFiles>().LoadCached(key, file, value, range);
            isUsed = true;
            return value;
        }
        void WriteToCache() override {
            if (!file.empty()) Run::Get<SaveFiles>().SaveCached(key, file, Loaded());
        }

        /// The default, until it is loaded.
        T value{};
        SaveRange range;
    };

    std::shared_ptr<Entry> _entry = std::make_shared<Entry>();
    bool _autoStore = true;
};

// Compiled once, in TheSaveProperty.cpp.
extern template class TheSaveProperty<bool>;
extern template class TheSaveProperty<int>;
extern template class TheSaveProperty<float>;
extern template class TheSaveProperty<std::string>;

}  // namespace Vormex
