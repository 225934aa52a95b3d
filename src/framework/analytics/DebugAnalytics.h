#pragma once

#include "framework/analytics/BaseAnalytics.h"

namespace Vormex {

/// The backend for development, which only records what it is given.
class DebugAnalytics : public BaseAnalytics {
public:
    static constexpr const char* SavePath = "Analytics/History.save";

    DebugAnalytics();

    void SendDesignEvent(const std::string& eventName) override;
    void SendCheckpoint(const std::string& eventName) override;
    void SendLevelStarted(int levelIndex) override;
    void SendLevelCompleted() override;
    void SendLevelFailed(const std::string& reason) override;

protected:
    std::string GetEventsSavePath() const override { return SavePath; }
};

}  // namespace Vormex
