#include "framework/saves/SavesStorage.h"

#include <set>
#include <vector>

#include "engine/storage/SaveFiles.h"
#include "framework/Framework.h"

namespace Vormex::SavesStorage {
namespace {

struct Registry {
    std::vector<std::shared_ptr<SavedEntry>> entries;
};

/// Every scene load registers its keys anew. An entry whose owner is gone can no longer affect the file when it was
/// never used, or when a newer one is written over it.
void DropSpentEntries(std::vector<std::shared_ptr<SavedEntry>>& entries, const SavedEntry& like) {
    bool overwritten = false;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if ((*entry)->key != like.key || (*entry)->file != like.file) continue;
        const bool isUsed = (*entry)->isUsed;
        if (entry->use_count() == 1 && (overwritten || !isUsed)) entry->reset();
        overwritten |= isUsed;
    }
    std::erase(entries, nullptr);
}

}  // namespace

void AddSave(std::shared_ptr<SavedEntry> entry) {
    auto& entries = Run::Get<Registry>().entries;
    DropSpentEntries(entries, *entry);
    entries.push_back(std::move(entry));
}

void MarkAssigned(const std::shared_ptr<SavedEntry>& entry) {
    auto& entries = Run::Get<Registry>().entries;
    if (std::erase(entries, entry) > 0) entries.push_back(entry);
}

void Store() {
    std::set<std::string> files;
    for (const auto& entry : Run::Get<Registry>().entries) {
        if (!entry->isUsed) continue;
        entry->WriteToCache();
        entry->awaitsStore = false;
        files.insert(entry->file);
    }
    for (const std::string& file : files) Run::Get<SaveFiles>().StoreCached(file);
}

std::size_t Count() {
    return Run::Get<Registry>().entries.size();
}

}  // namespace Vormex::SavesStorage
