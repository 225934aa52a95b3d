/*
 * Records each reported call as a line of text, and raises one event when the unscaled time
 * reaches the initialization time.
 */
#include "engine/device/PondrelSdk.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/device/RecentCalls.h"

namespace Engine {

PondrelSdk::PondrelSdk() {
    InitializeIfDue();
    // The pass keeps a pointer to this object, which must therefore stay in place while the pass
    // can run.
    Run::Current().AddPass(Phase::Input, [this] { InitializeIfDue(); });
}

bool PondrelSdk::IsInitialized() const {
    return _isInitialized;
}

void PondrelSdk::SetInitializationTime(double seconds) {
    _initializationTime = seconds;
    // A time already past takes effect before this returns; once initialized, a later time undoes
    // nothing.
    InitializeIfDue();
}

void PondrelSdk::InitializeIfDue() {
    if (_isInitialized || Time::UnscaledNow() < _initializationTime) return;
    // Set before raising, so listeners see IsInitialized as true and cannot set off a second
    // raise.
    _isInitialized = true;
    Log::Guarded("PondrelSdk", [this] { initialized.Raise(); });
}

void PondrelSdk::DesignEvent(const std::string& name) {
    RecordCall(_recent, "DesignEvent " + name);
}

void PondrelSdk::Checkpoint(const std::string& id) {
    RecordCall(_recent, "Checkpoint " + id);
}

void PondrelSdk::LevelStarted(int level) {
    RecordCall(_recent, fmt::format("LevelStarted {}", level));
}

void PondrelSdk::LevelCompleted() {
    RecordCall(_recent, std::string("LevelCompleted"));
}

void PondrelSdk::LevelFailed(const std::string& reason) {
    RecordCall(_recent, "LevelFailed " + reason);
}

const std::deque<std::string>& PondrelSdk::Recent() const {
    return _recent;
}

}  // namespace Engine
