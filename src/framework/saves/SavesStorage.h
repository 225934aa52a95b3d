#pragma once

#include <memory>
#include <string>

namespace Vormex {

/// The part of a persisted value that the flush needs, which therefore outlives the value's owner.
struct SavedEntry {
    virtual ~SavedEntry() = default;
    virtual void WriteToCache() = 0;

    std::string key;
    std::string file;
    /// Read or assigned in this run.
    bool isUsed = false;
    bool awaitsStore = false;
};

/// The run's registry of persisted values.
namespace SavesStorage {

void AddSave(std::shared_ptr<SavedEntry> entry);
/// Gives the entry the last word on its key, over any younger entry that read the key before this assignment.
void MarkAssigned(const std::shared_ptr<SavedEntry>& entry);
/// Writes every value that was read or assigned, oldest first, and only then stores each of their files, once: a kill
/// in between never finds a stale value on disk. They land with the frame's other stores; a pause or a quit then
/// waits for them.
void Store();
std::size_t Count();

}  // namespace SavesStorage
}  // namespace Vormex
