#pragma once

#include "framework/analytics/BaseAnalytics.h"

namespace Vormex {

/// The backend that forwards to the publisher's SDK. Until that is ready it holds what it is given, except the ends of
/// levels, which it drops.
class BraltAnalytics : public BaseAnalytics {
public:
    void SendDesignEvent(const std::string& eventName) override;
    void SendCheckpoint(const std::string& eventName) override;
    void SendLevelStarted(int levelIndex) override;
    void SendLevelCompleted() override;
    void SendLevelFailed(const std::string& reason) override;

protected:
    void Construct() override;
    std::string GetEventsSavePath() const override;
    void Load() override;

private:
    std::vector<std::string> _holdedEvents;
    std::vector<std::string> _holdCheckpoints;
    std::vector<int> _holdLevelStarted;
};

}  // namespace Vormex
