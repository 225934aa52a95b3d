/*
 * Sends an analytics event or checkpoint at most once per installation by keeping a flag for each
 * in the app's analytics save file. Each public function builds a key from its ids and passes it
 * to RaiseFlag, which reports whether the flag was still unset.
 */
#include "framework/analytics/Analytics.h"

#include "engine/storage/SaveFiles.h"
#include "framework/saves/SavePaths.h"

namespace Vormex::IAnalyticsExtesions {
namespace {

/// True the first time only.
bool RaiseFlag(const std::string& key) {
    SaveFiles& saves = Run::Get<SaveFiles>();
    // The flag is saved before the caller sends anything, so it records the first attempt, even if
    // the backend then holds or drops the event.
    if (saves.Load(key, SavePaths::appAnalyticsFile, false)) return false;
    saves.Save(key, SavePaths::appAnalyticsFile, true);
    return true;
}

}  // namespace

void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId) {
    if (RaiseFlag(eventId + "_event_fired")) analytics.SendDesignEvent(eventId);
}

void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId, const std::string& eventGroup) {
    if (RaiseFlag(eventGroup + "_" + eventId + "_event_fired")) analytics.SendEvent(eventId, eventGroup);
}

void SendCheckpointOnlyOnce(IAnalytics& analytics, const std::string& eventId) {
    // The suffix differs from the one for events, so an event and a checkpoint with the same id do
    // not block each other.
    if (RaiseFlag(eventId + "_checkpoint_fired")) analytics.SendCheckpoint(eventId);
}

}  // namespace Vormex::IAnalyticsExtesions
