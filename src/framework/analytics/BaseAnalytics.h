#pragma once

#include <map>
#include <vector>

#include "framework/analytics/Analytics.h"

namespace Vormex {

/// What the analytics backends share: the loaded state, and a history of the names sent under each record key.
class BaseAnalytics : public Service, public IAnalytics {
public:
    static constexpr const char* DesignSaveKey = "Design";
    static constexpr const char* CheckpointSaveKey = "Checkpoint";
    static constexpr const char* LevelStartedSaveKey = "LevelStarted";
    static constexpr const char* LevelCompletedSaveKey = "LevelCompleted";
    static constexpr const char* LevelFailedSaveKey = "LevelFailed";

    bool isLoaded() const final { return _isLoaded; }
    void SendEvent(const std::string& eventName, const std::string& eventGroup) final;

    /// Moves the history from memory to the end of the one in the backend's file.
    void SaveAllKeyEvents();
    void SaveEvents(const std::string& saveKey);

protected:
    virtual std::string GetEventsSavePath() const = 0;
    virtual void Load();
    void SendAnalyticsEvent(const std::string& saveKey, std::string eventName);

private:
    std::map<std::string, std::vector<std::string>> _firedEventsDict;
    bool _isLoaded = false;
};

}  // namespace Vormex
