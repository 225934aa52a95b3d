/*
 * Records every call in the in-memory history and contacts no SDK. It imitates a slow start by
 * reporting itself loaded only after a delay, but it records calls made before that too, without
 * holding them.
 */
#include "framework/analytics/DebugAnalytics.h"

#include "engine/tween/Tween.h"

namespace Vormex {

DebugAnalytics::DebugAnalytics() {
    constexpr float LoadSeconds = 1.5f;
    // Load is virtual and raises a signal, so it is left until construction is over and listeners
    // have had time to subscribe.
    Tween::DelayedCall(this, LoadSeconds, [this] { Load(); }).Unscaled();
}

void DebugAnalytics::SendDesignEvent(const std::string& eventName) {
    SendAnalyticsEvent(DesignSaveKey, eventName);
}

void DebugAnalytics::SendCheckpoint(const std::string& eventName) {
    SendAnalyticsEvent(CheckpointSaveKey, eventName);
}

void DebugAnalytics::SendLevelStarted(int levelIndex) {
    SendAnalyticsEvent(LevelStartedSaveKey, fmt::format("StartLevel{}", levelIndex));
}

void DebugAnalytics::SendLevelCompleted() {
    SendAnalyticsEvent(LevelCompletedSaveKey, "CompleteLevel");
}

void DebugAnalytics::SendLevelFailed(const std::string& /*reason*/) {
    SendAnalyticsEvent(LevelFailedSaveKey, "FailedLevel");
}

}  // namespace Vormex
