#pragma once

namespace Vormex {

/// Something that keeps a value in a save file.
class ISaveProperty {
public:
    virtual ~ISaveProperty() = default;

    /// Whether Save also stores the file.
    virtual bool autoSave() const = 0;
    /// Writes the value into the file's cached copy.
    virtual void Save() = 0;
    /// Puts the cached copy on disk, if a Save is waiting for that.
    virtual void Store() = 0;
    virtual void Dispose() = 0;
};

/// Something that can save itself without telling its listeners.
class ISaveDataSaver {
public:
    virtual ~ISaveDataSaver() = default;

    virtual void SaveWithoutChangedNotification() = 0;
};

}  // namespace Vormex
