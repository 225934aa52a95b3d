/*
 * Passes analytics to the SDK and records each forwarded call in the history. Before the SDK is
 * initialized, design events, checkpoints and level starts wait in three lists. Load marks the
 * backend as ready and then sends the waiting items through the same Send methods.
 */
#include "framework/analytics/BraltAnalytics.h"

#include "engine/device/PondrelSdk.h"
#include "framework/saves/SavePaths.h"

namespace Vormex {

void BraltAnalytics::SendDesignEvent(const std::string& eventName) {
    // Nothing is recorded at this point; the name enters the history when Load sends it again.
    if (!isLoaded()) return _holdedEvents.push_back(eventName);
    Run::Get<PondrelSdk>().DesignEvent(eventName);
    SendAnalyticsEvent(DesignSaveKey, eventName);
}

void BraltAnalytics::SendCheckpoint(const std::string& eventName) {
    if (!isLoaded()) return _holdCheckpoints.push_back(eventName);
    Run::Get<PondrelSdk>().Checkpoint(eventName);
    SendAnalyticsEvent(CheckpointSaveKey, eventName);
}

void BraltAnalytics::SendLevelStarted(int levelIndex) {
    if (!isLoaded()) return _holdLevelStarted.push_back(levelIndex);
    Run::Get<PondrelSdk>().LevelStarted(levelIndex);
    SendAnalyticsEvent(LevelStartedSaveKey, fmt::format("LevelStarted{}", levelIndex));
}

void BraltAnalytics::SendLevelCompleted() {
    if (!isLoaded()) return;
    Run::Get<PondrelSdk>().LevelCompleted();
    SendAnalyticsEvent(LevelCompletedSaveKey, "LevelCompleted");
}

void BraltAnalytics::SendLevelFailed(const std::string& reason) {
    if (!isLoaded()) return;
    Run::Get<PondrelSdk>().LevelFailed(reason);
    SendAnalyticsEvent(LevelFailedSaveKey, "LevelFailed");
}

void BraltAnalytics::Construct() {
    PondrelSdk& sdk = Run::Get<PondrelSdk>();
    // An SDK that is already up may not signal again, so loading then happens at once.
    if (sdk.IsInitialized()) return Load();
    sdk.initialized.Add(this, &BraltAnalytics::Load);
}

std::string BraltAnalytics::GetEventsSavePath() const {
    return SavePaths::appAnalyticsFile;
}

void BraltAnalytics::Load() {
    // This must come first: the Send methods check isLoaded() and would otherwise put every item
    // back on hold. Listeners of the loaded signal therefore run before the held items go out.
    BaseAnalytics::Load();
    // Held items go out by kind, so a level start held before a checkpoint is still sent after it.
    // The order within a kind is kept.
    for (const std::string& name : std::exchange(_holdedEvents, {})) SendDesignEvent(name);
    for (const std::string& name : std::exchange(_holdCheckpoints, {})) SendCheckpoint(name);
    for (const int levelIndex : std::exchange(_holdLevelStarted, {})) SendLevelStarted(levelIndex);
}

}  // namespace Vormex
