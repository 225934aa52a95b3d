#pragma once

#include <string>

#include "framework/Framework.h"

namespace Vormex {

/// Where the game reports its progress.
class IAnalytics {
public:
    virtual bool isLoaded() const = 0;

    virtual void SendDesignEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& eventGroup) = 0;
    virtual void SendCheckpoint(const std::string& eventName) = 0;
    virtual void SendLevelStarted(int levelIndex) = 0;
    virtual void SendLevelCompleted() = 0;
    virtual void SendLevelFailed(const std::string& reason) = 0;

    TheSignal<> loaded;

protected:
    virtual ~IAnalytics() = default;
};

/// Events that are sent once for each installation of the game.
namespace IAnalyticsExtesions {

void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId);
void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId, const std::string& eventGroup);
void SendCheckpointOnlyOnce(IAnalytics& analytics, const std::string& eventId);

}  // namespace IAnalyticsExtesions
}  // namespace Vormex
