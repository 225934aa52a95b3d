/*
 * Reads a component's record at first demand, holds it in memory and passes writes on to the save
 * files. The described saveId goes through GetId to become the key, while saveId itself stays the
 * file path. With enableSave off, GetSave() without arguments and the Save overloads never reach
 * the files.
 */
#pragma once

#include "engine/storage/SaveDisk.h"
#include "engine/storage/SaveFiles.h"
#include "framework/Framework.h"
#include "framework/saves/SavePaths.h"

namespace Vormex {

/// The base of a component that keeps one record under a save id, which is both its key and its file's name.
template <class T>
class MonoSaver : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("enableSave", _enableSave);
        fields.Required("saveId", _saveId);
        fields.Optional("debug", _debug);
    }
    void Check(const Checker& check) override {
        check.That(SaveDisk::IsInside(_saveId), "\"saveId\" must name a file inside the save folder");
    }

    std::string id() const { return GetId(_saveId); }
    virtual T defaultValue() const = 0;
    virtual const T& savedValue() { return GetSavedValue(); }

    // The first call loads the record and later calls return the held one. The reference stays
    // bound to that record, so a later Save(data) shows through it.
    const T& GetSavedValue() {
        if (!std::exchange(_saveDataInited, true)) _currentSaveData = GetSave();
        return *_currentSaveData;
    }

    T GetSave() const { return _enableSave ? GetSave(id()) : _currentSaveData.value_or(defaultValue()); }
    // Reads another key from this component's own file, and unlike GetSave() does so even when
    // enableSave is off.
    T GetSave(const std::string& saveId) const { return GetSave(saveId, _saveId); }
    T GetSave(const std::string& saveId, const std::string& filePath) const {
        return Run::Get<SaveFiles>().Load(saveId, filePath, defaultValue());
    }

    void Save(const T& data) {
        _currentSaveData = data;
        Save(id(), data);
    }
    void Save(const std::string& saveId, const T& data) { Save(saveId, data, _saveId); }
    void Save(const std::string& saveId, const T& data, const std::string& filePath) {
        if (_enableSave) Run::Get<SaveFiles>().Save(saveId, filePath, data);
    }

    // Neither this nor DeleteKey looks at enableSave, and neither touches the record held in
    // memory.
    bool KeyExist() const { return Run::Get<SaveFiles>().KeyExists(id(), _saveId); }
    void DeleteKey() { Run::Get<SaveFiles>().DeleteKey(id(), _saveId); }

protected:
    virtual std::string GetId(const std::string& saveId) const { return saveId; }

    std::string defaultFilePath = SavePaths::crossLevelDefaultFile;

private:
    bool _enableSave = true;
    std::string _saveId;
    bool _debug = false;
    bool _saveDataInited = false;
    std::optional<T> _currentSaveData;
};

}  // namespace Vormex
