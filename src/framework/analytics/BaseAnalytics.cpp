/*
 * Gathers the names of sent events in memory, grouped by record key, and appends them to the
 * backend's file when a save is asked for. Backends call SendAnalyticsEvent to record and Load to
 * announce that they are ready.
 */
#include "framework/analytics/BaseAnalytics.h"

#include "engine/storage/SaveFiles.h"

namespace Vormex {

void BaseAnalytics::SendEvent(const std::string& eventName, const std::string& eventGroup) {
    SendDesignEvent(eventGroup + "_" + eventName);
}

void BaseAnalytics::SaveAllKeyEvents() {
    for (const auto& [saveKey, names] : _firedEventsDict) {
        // SaveEvents looks up a key that already exists here, so the map does not grow while this
        // loop walks it.
        if (!names.empty()) SaveEvents(saveKey);
    }
}

void BaseAnalytics::SaveEvents(const std::string& saveKey) {
    SaveFiles& saves = Run::Get<SaveFiles>();
    auto history = saves.Load(saveKey, GetEventsSavePath(), std::vector<std::string>());
    // The exchange leaves an empty list under the key, so a second save does not write the same
    // names again.
    std::ranges::move(std::exchange(_firedEventsDict[saveKey], {}), std::back_inserter(history));
    saves.Save(saveKey, GetEventsSavePath(), std::move(history));
}

void BaseAnalytics::Load() {
    // Set before the signal, so that listeners already see isLoaded() as true.
    _isLoaded = true;
    loaded.Dispatch();
}

void BaseAnalytics::SendAnalyticsEvent(const std::string& saveKey, std::string eventName) {
    _firedEventsDict[saveKey].push_back(std::move(eventName));
}

}  // namespace Vormex
