#pragma once

#include <deque>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

/// Stands in for the publisher's SDK: it initialises shortly after launch, records its latest calls and sends nothing
/// anywhere. Reached by Run::Get<PondrelSdk>().
class PondrelSdk {
public:
    PondrelSdk();

    bool IsInitialized() const;
    /// In real seconds from launch; a test may make it slow, or never.
    void SetInitializationTime(double seconds);

    void DesignEvent(const std::string& name);
    void Checkpoint(const std::string& id);
    void LevelStarted(int level);
    void LevelCompleted();
    void LevelFailed(const std::string& reason);

    /// Lines such as "Checkpoint Level1_Start" and "LevelCompleted".
    const std::deque<std::string>& Recent() const;

    Event<> initialized;

private:
    void InitializeIfDue();

    double _initializationTime = 0.3;
    bool _isInitialized = false;
    std::deque<std::string> _recent;
};

}  // namespace Engine
