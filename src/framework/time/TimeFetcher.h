#pragma once

#include "framework/saves/TheSaveProperty.h"
#include "framework/time/DateTime.h"

namespace Engine {
struct HttpsResult;
}

namespace Vormex {

/// A "now" that does not trust the device's clock: polls a world-time service and counts on from its last answer.
class TimeFetcher : public Component {
public:
    /// The one active fetcher; any other stays inert.
    static Ref<TimeFetcher> instance();

    void Describe(Fields& fields) override;
    void Initialize();

    /// By the device's clock until the first answer.
    DateTime now() const;
    DateTime today() const { return DateOf(now()); }
    DateTime lastFetchedTime() const { return _lastFetchedTime; }
    bool isFetched() const { return _isFetched; }

    /// One fetch, which is not repeated when it fails.
    void GetTime(Handler<DateTime> onSuccess);
    void Test();
    /// Starts another polling routine.
    void UpdateTime();
    /// Does nothing: each fetch reads its own answer.
    void ProcessTimeResponse(const std::string& /*json*/) {}

    /// A saved offset for debugging, added to every reading.
    TimeSpan cheatAddTime() const { return std::chrono::seconds(_cheatAddTimeSave.value()); }
    void AddCheatTime(int seconds);
    void ResetCheatTime();

    TheSignal<DateTime> onTimeUpdate;
    TheSignal<> onFailedWebRequest;

protected:
    void Construct() override { Initialize(); }
    void OnCreate() override { Initialize(); }

private:
    Routine Poll();
    void OnAnswer(const HttpsResult& result, const Handler<DateTime>& onSuccess);

    float _updateInterval = 25;
    std::string _host;
    std::string timeApiUrl;

    DateTime _lastFetchedTime;
    std::chrono::steady_clock::time_point _stopwatchStart;
    bool _isFetched = false;
    RoutineHandle _polling;
    TheSaveProperty<int> _cheatAddTimeSave{"AddTimeCheat", SavePaths::crossLevelFolder + "TimeFetcher.save", 0};
};

}  // namespace Vormex
