/*
 * Asks a world-time service for the moment and counts on from its last answer with the steady
 * clock, so a changed device clock shifts nothing once an answer is in. Poll calls GetTime in a
 * loop, and each reply ends in OnAnswer, which stores the pair of values that now() adds up. The
 * saved cheat offset is added on reading and never mixed into the fetched moment.
 */
#include "framework/time/TimeFetcher.h"

#include <nlohmann/json.hpp>

#include "engine/network/HttpsClient.h"
#include "framework/configs/Tuning.h"

namespace Vormex {
namespace {

constexpr float SecondsBetweenFirstTries = 1;

struct ActiveFetcher {
    Ref<TimeFetcher> instance;
};

// With exceptions off, malformed text parses to a discarded value; contains is false for that, as
// for JSON that is no object, so both give nothing.
std::optional<DateTime> TimeIn(const std::string& body) {
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    if (!answer.contains("datetime") || !answer["datetime"].is_string()) return std::nullopt;
    return ParseDateTime(answer["datetime"].get<std::string>());
}

}  // namespace

REGISTER_TYPE(TimeFetcher);

Ref<TimeFetcher> TimeFetcher::instance() {
    return Run::Get<ActiveFetcher>().instance;
}

void TimeFetcher::Describe(Fields& fields) {
    // 0 asks once; a shorter wait only asks the clock more often.
    fields.Optional("updateInterval", _updateInterval).Within(0, Tuning::LongestWait);
    fields.Required("host", _host).NotEmpty();
    fields.Optional("timeApiUrl", timeApiUrl);
}

void TimeFetcher::Initialize() {
    // Construct and OnCreate both lead here. The active fetcher may pass again, and the IsRunning
    // test below keeps it from polling twice.
    if (instance() && instance().Get() != this) return;
    Run::Get<ActiveFetcher>().instance = this;
    KeepAcrossScenes(GetObject());
    if (_updateInterval > 0 && !_polling.IsRunning()) _polling = StartRoutine(Poll());
}

DateTime TimeFetcher::now() const {
    using namespace std::chrono;
    // An answer of 14:00:00 read 90 seconds later with a cheat of 60 gives 14:02:30.
    if (!_isFetched) return floor<TimeSpan>(system_clock::now()) + cheatAddTime();
    return _lastFetchedTime + floor<TimeSpan>(steady_clock::now() - _stopwatchStart) + cheatAddTime();
}

void TimeFetcher::GetTime(Handler<DateTime> onSuccess) {
    Run::Get<HttpsClient>().Get(fmt::format("https://{}/api/timezone/Etc/UTC", _host),
                                {this, [this, onSuccess](const HttpsResult& result) { OnAnswer(result, onSuccess); }});
}

void TimeFetcher::Test() {
    GetTime({this, [] {}});
}

void TimeFetcher::UpdateTime() {
    StartRoutine(Poll());
}

void TimeFetcher::AddCheatTime(int seconds) {
    // Added as doubles, since the sum of two ints can overflow an int.
    _cheatAddTimeSave.SetValue(ToInt(static_cast<double>(_cheatAddTimeSave.value()) + seconds));
}

void TimeFetcher::ResetCheatTime() {
    _cheatAddTimeSave.SetValue(0);
}

Routine TimeFetcher::Poll() {
    while (true) {
        GetTime({this, [] {}});
        // With polling off, UpdateTime must not send a request in every frame.
        co_await WaitSeconds(_isFetched && _updateInterval > 0 ? _updateInterval : SecondsBetweenFirstTries);
    }
}

void TimeFetcher::OnAnswer(const HttpsResult& result, const Handler<DateTime>& onSuccess) {
    const std::optional<DateTime> utc = result.succeeded ? TimeIn(result.body) : std::nullopt;
    // Covers a failed request and an unreadable body alike. The earlier moment and stopwatch stay,
    // so now() keeps counting from them.
    if (!utc) return onFailedWebRequest.Dispatch();
    _isFetched = true;
    _lastFetchedTime = *utc;
    _stopwatchStart = std::chrono::steady_clock::now();
    // Dispatched after the fields are set, so that listeners calling now() get the new time.
    onTimeUpdate.Dispatch(*utc);
    onSuccess(*utc);
}

}  // namespace Vormex
