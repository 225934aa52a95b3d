/*
 * Tests the fetching of internet time against a local HTTPS server, and the date helpers by
 * themselves. The fixture makes the client trust the server's certificate, loads a scene holding a
 * TimeFetcher that points at the server, and steps frames until the requests have ended. Tests
 * steer the outcome through the server's answer, the trusted certificate and the time limit, then
 * read the fetcher's clock and event counts.
 */
#include <thread>

#include "engine/network/HttpsClient.h"
#include "framework/time/TimeFetcher.h"
#include "framework/time/TimeUtilities.h"
#include "tests/framework/time/LoopbackServer.h"
#include "tests/support/RunTest.h"

namespace Vormex {
namespace {

using namespace std::chrono;

constexpr const char* GoodAnswer = R"({"datetime": "2003-05-14T14:00:00.25+02:00"})";
constexpr DateTime Wednesday = sys_days(2003y / May / 14);
// 14:00:00.25 at offset +02:00 is 12:00:00.25 UTC.
constexpr DateTime GoodTime = Wednesday + 12h + 250ms;

class InternetTime : public Testing::RunTest {
protected:
    // The server member is built before this body runs, so the certificate file already exists
    // here.
    InternetTime() {
        Client().trustedCertificates = SaveFolder() / "server.pem";
        Client().timeLimit = 2min;
        server.Answer(200, GoodAnswer);
    }

    static HttpsClient& Client() { return Run::Get<HttpsClient>(); }

    // An interval of 0 turns polling off, leaving only the requests a test makes itself.
    Ref<TimeFetcher> LoadFetcher(float interval) {
        LoadScene(
            fmt::format("children: [{{name: Clock, components: [TimeFetcher: {{host: '{}', updateInterval: {}}}]}}]",
                        server.Host(), interval));
        return TimeFetcher::instance();
    }

    /// Game time stands still meanwhile.
    static void AwaitAnswers() {
        // Requests take real time, so this sleeps between frames. Frames of length 0 deliver the
        // results without letting a polling routine come due.
        while (Client().RequestsInFlight() > 0) {
            std::this_thread::sleep_for(1ms);
            Run::Current().Frame(0);
        }
    }

    void ExpectFailure(TimeFetcher& fetcher) {
        const int failures = fetcher.onFailedWebRequest.dispatchCount();
        fetcher.GetTime({&listener, [] { ADD_FAILURE() << "The fetch succeeded."; }});
        AwaitAnswers();
        EXPECT_EQ(fetcher.onFailedWebRequest.dispatchCount(), failures + 1);
    }

    Testing::LoopbackServer server{"/api/timezone/Etc/UTC", SaveFolder() / "server.pem"};
};

TEST_F(InternetTime, AGoodAnswerReplacesTheDeviceClockAndBadOnesChangeNothing) {
    const Ref<TimeFetcher> fetcher = LoadFetcher(0);
    EXPECT_EQ(Client().RequestsInFlight(), 0);
    DateTime told;
    fetcher->GetTime({&listener, [&](DateTime utc) { told = utc; }});
    AwaitAnswers();
    EXPECT_EQ(told, GoodTime);

    // In turn: an error status with a sound body, a body that isn't JSON, a number where text
    // belongs, and a day that February lacks.
    for (const auto& [status, body] : {std::pair(500, R"({"datetime": "2011-01-01T00:00:00Z"})"),
                                       {200, "<html>"},
                                       {200, R"({"datetime": 5})"},
                                       {200, R"({"datetime": "2011-02-30T00:00:00Z"})"}}) {
        server.Answer(status, body);
        ExpectFailure(*fetcher);
    }
    EXPECT_EQ(fetcher->onTimeUpdate.dispatchCount(), 1);
    EXPECT_GT(fetcher->now(), GoodTime);
    EXPECT_EQ(fetcher->today(), Wednesday);
    EXPECT_EQ(TimeUtilities::GetStartOfCurrentWeek(), Wednesday - days(3));
    // At 12:00:00.25 slightly less than 12 hours remain, so the rest is rounded up to whole hours.
    EXPECT_EQ(ceil<hours>(TimeUtilities::GetTimeUntilNextDay()), 12h);

    // Noon plus 12 hours passes midnight by a quarter of a second, enough to change the day.
    fetcher->AddCheatTime(12 * 3600);
    EXPECT_EQ(fetcher->today(), Wednesday + days(1));
    fetcher->ResetCheatTime();
    EXPECT_EQ(fetcher->today(), Wednesday);
}

TEST_F(InternetTime, AnUntrustedCertificateOrSilenceLeavesTheDeviceClockInCharge) {
    const Ref<TimeFetcher> fetcher = LoadFetcher(0);
    const auto trusted = std::exchange(Client().trustedCertificates, {});
    ExpectFailure(*fetcher);

    // Trust is restored first, so the second failure can come only from the time limit, now short
    // enough to wait out.
    Client().trustedCertificates = trusted;
    Client().timeLimit = 200ms;
    server.Answer(Testing::LoopbackServer::NoAnswer, "");
    ExpectFailure(*fetcher);
    EXPECT_FALSE(fetcher->isFetched());
    EXPECT_LT(abs(fetcher->now() - system_clock::now()), 1h);
}

TEST_F(InternetTime, OneRoutinePollsEverySecondUntilTheFirstAnswerAndThenAtItsInterval) {
    server.Answer(Testing::LoopbackServer::NoAnswer, "");
    const Ref<TimeFetcher> fetcher = LoadFetcher(25);
    EXPECT_TRUE(fetcher->IsActiveAndEnabled());
    EXPECT_EQ(LoadFetcher(25), fetcher);
    Seconds(2.5f);
    EXPECT_EQ(Client().RequestsInFlight(), 3);

    server.Answer(200, GoodAnswer);
    // Polls went out at about 0, 1 and 2 seconds and are all answered now. The one-second wait
    // already under way ends at 3, and the next poll follows 25 seconds later, at 28. Waiting from
    // 2.5 to 27.5 thus adds one answer, and one more second adds another.
    for (const auto& [wait, answers] : {std::pair(0.0f, 3), {25, 4}, {1, 5}}) {
        Seconds(wait);
        AwaitAnswers();
        EXPECT_EQ(fetcher->onTimeUpdate.dispatchCount(), answers);
    }
}

TEST(DateTimes, OnlyWholeMomentsWithAnOffsetAreRead) {
    // 20:30 at three and a half hours behind UTC is midnight of the next day.
    EXPECT_EQ(ParseDateTime("2003-05-13T20:30:00-0330"), Wednesday);
    // Digits beyond the microsecond are cut off, not rounded.
    EXPECT_EQ(ParseDateTime("2003-05-14T00:00:00.123456789Z"), Wednesday + 123456us);
    // Missing time, missing offset, hour 24, an empty fraction, a one-digit offset and month 13
    // are all refused.
    for (const char* text : {"", "2003-05-14", "2003-05-14T00:00:00", "2003-05-14T00:00:00.5", "2003-05-14T24:00:00Z",
                             "2003-05-14T00:00:00.Z", "2003-05-14T00:00:00+2", "2003-13-14T00:00:00Z"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

TEST(DateTimes, WeeksBeginOnSundayAndSpansAreFormatted) {
    using namespace TimeUtilities;
    // This moment is a Sunday, so it is its own week's start, and the time of day is kept.
    EXPECT_EQ(GetStartOfWeek(GoodTime - days(3)), GoodTime - days(3));
    EXPECT_EQ(FormatTimeSpan(26h + 3min + 4s, true), ":1D:02H:03M:04S");
    EXPECT_EQ(FormatTimeSpan(59min, false), "00H:59M");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is not shown.
    EXPECT_EQ(FormatTimer(3725), "02:05");

    const TimeProgressData timer{.currentTime = 15, .targetTime = 60};
    EXPECT_EQ(timer.leftTime(), 45);
    EXPECT_EQ(timer.progress(), 0.25f);
}

}  // namespace
}  // namespace Vormex
