#pragma once

#include "framework/saves/TheSaveProperty.h"

namespace Vormex {

/// A persisted record with a copy to edit: change the copy's fields, then Save. Making one writes its file.
template <class T>
class SaveData : public ISaveProperty {
public:
    SaveData(std::string key, std::string filePath, T defaultValue)
        : property(std::move(key), std::move(filePath), std::move(defaultValue)), _savedValue(property.value()) {
        SaveData::Save();
    }
    SaveData(std::string key, T defaultValue)
        : SaveData(std::move(key), SaveFiles::DefaultFile, std::move(defaultValue)) {}

    T& savedValue() { return _savedValue; }
    const T& savedValue() const { return _savedValue; }
    void SetSavedValue(T value) {
        _savedValue = std::move(value);
        Save();
    }

    bool autoSave() const override { return false; }
    void Save() override {
        property.SetValue(_savedValue);
        changed.Dispatch();
        property.Save();
    }
    void Store() override { property.Store(); }
    void Dispose() override { property.Dispose(); }

    TheSaveProperty<T> property;
    TheSignal<> changed;

private:
    T _savedValue;
};

}  // namespace Vormex
