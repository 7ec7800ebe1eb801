/*
 * Checks how time spent away from the game is measured, queued, saved and handed out once. The
 * scripted endpoint plays the server clock and the member device plays the device clock; neither
 * moves unless a test moves it. The manager learns the gap between the two from an answer and
 * derives the server time from it, while pauses and resumes feed a queue kept in the preferences.
 * Where an answer is needed, results are read after Settle, since requests finish as frames run.
 */
#include "modules/Offline/OfflineManager.h"

#include "engine/Preferences.h"
#include "tests/modules/support/ModulesTestSupport.h"
#include "tests/modules/support/ScriptedEndpoint.h"

#include <gtest/gtest.h>
#include <string>

using namespace KestroModules::Offline;
using namespace ModulesTests;

namespace {

constexpr double ServerStart = 1800000000; // 2027-01-15
constexpr double DeviceStart = 1799999000; // the device's clock runs 1000 s behind

// The server answers its own clock, which runs with the fake device clock at an offset.
class OfflineTest : public ::testing::Test {
protected:
    void SetUp() override { Answer(ServerStart); }
    void Answer(double serverNow) { endpoint.Set({200, OfflineManager::TimeToText(serverNow)}); }
    std::unique_ptr<OfflineManager> Make(bool fallback = false, std::string base = {}) {
        // The clock function reads device on each call, so a test changes the manager's time by
        // changing that member. The fixture must therefore outlive the manager.
        auto m = std::make_unique<OfflineManager>(prefs.Prefs, base.empty() ? endpoint.BaseUrl() : base,
                                                  [this] { return device; });
        m->Init(fallback, 1000, 5);
        return m;
    }
    // Frames (a millisecond of real time apart, 1/60 s of game time each) until `done` holds.
    template <class F> void RunUntil(F done, double maxRealSeconds = 10) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            clock.Frame();
        }
        // In a helper ASSERT_TRUE returns only from the helper, so after a time-out the calling
        // test goes on and may fail again further down.
        ASSERT_TRUE(done());
    }
    void Settle(OfflineManager& m) {
        // Both have to be over: the fetching of the server's time, and the adding of the time
        // away.
        RunUntil([&] { return !m.IsRetrievingNetTime() && !m.IsAddingOfflineSecs(); });
    }

    LogRecorder log;
    FrameClock clock;
    TempPrefs prefs;
    ScriptedEndpoint endpoint{"GET", "/get_time"};
    double device = DeviceStart;
};

TEST_F(OfflineTest, AFirstStartLearnsTheServerClockAndQueuesNothing) {
    auto m = Make();
    Settle(*m);
    double net = 0;
    ASSERT_TRUE(m->TryGetNetUtcTime(net));
    EXPECT_NEAR(net, ServerStart, 1e-3);
    device += 10;
    ASSERT_TRUE(m->TryGetNetUtcTime(net));
    // The endpoint still answers ServerStart, so the extra 10 s come from the device clock plus
    // the learned gap of 1000 s.
    EXPECT_NEAR(net, ServerStart + 10, 1e-3);
    EXPECT_TRUE(log.Has("no last online time set"));
    EXPECT_EQ(m->QueuedOfflineSecs(), 0);
}

TEST_F(OfflineTest, AShortPauseIsMeasuredByTheDeviceWithoutARequest) {
    auto m = Make();
    Settle(*m);
    const int hits = endpoint.Hits();
    m->OnGamePause();
    device += 3;
    m->OnGameResume();
    // Read with no frame run in between: a short pause is queued within the resume itself.
    EXPECT_FLOAT_EQ(m->QueuedOfflineSecs(), 3);
    EXPECT_EQ(endpoint.Hits(), hits);
    EXPECT_TRUE(log.Has("localOfflineSecs 3 in safe interval"));
}

TEST_F(OfflineTest, ALongPauseQueuesTheServerTimePassed) {
    auto m = Make();
    Settle(*m);
    m->OnGamePause();
    EXPECT_TRUE(prefs.Prefs.HasKey(OfflineManager::PP_LAST_ONLINE_TIME));
    device += 60;
    Answer(ServerStart + 75); // the device clock was also moved back 15 s meanwhile: the server decides
    m->OnGameResume();
    Settle(*m);
    EXPECT_NEAR(m->QueuedOfflineSecs(), 75, 1e-2);
    EXPECT_NEAR(prefs.Reopen()->GetFloat(OfflineManager::PP_QUEUED_OFFLINE_SECS), 75, 1e-2) << "saved";
    EXPECT_FALSE(prefs.Prefs.HasKey(OfflineManager::PP_LAST_ONLINE_TIME)) << "counted once";
}

// Paused, then killed: the next start counts the time away once; a start after that counts nothing.
TEST_F(OfflineTest, TheStoredPauseTimeIsCountedOnce) {
    {
        auto m = Make();
        Settle(*m);
        // The block ends without a resume, which leaves only the stored pause time for the next
        // manager.
        m->OnGamePause();
    }
    Answer(ServerStart + 600);
    {
        auto m = Make();
        Settle(*m);
        EXPECT_NEAR(m->QueuedOfflineSecs(), 600, 1e-2);
    }
    Answer(ServerStart + 900);
    auto m = Make();
    Settle(*m);
    // Server time moved on by another 300 s, but the start before used up the stored pause, so the
    // queue stays at 600.
    EXPECT_NEAR(m->QueuedOfflineSecs(), 600, 1e-2);
}

TEST_F(OfflineTest, PopTakesThePositiveQueueOnce) {
    auto m = Make();
    Settle(*m);
    // Starts at -1 so that the 0 checked below shows the method writes its output even when it
    // returns false.
    float secs = -1;
    EXPECT_FALSE(m->TryPopOfflineSecs(secs));
    EXPECT_EQ(secs, 0);
    m->OnGamePause();
    device += 4;
    m->OnGameResume();
    EXPECT_TRUE(m->TryPopOfflineSecs(secs));
    EXPECT_FLOAT_EQ(secs, 4);
    EXPECT_FALSE(m->TryPopOfflineSecs(secs));
    EXPECT_EQ(secs, 0);
    // The default of -1 tells a saved 0 from a missing key.
    EXPECT_EQ(prefs.Reopen()->GetFloat(OfflineManager::PP_QUEUED_OFFLINE_SECS, -1), 0);
}

// A device clock set back during a pause gives no time away, and a damaged queue counts as empty.
TEST_F(OfflineTest, NegativeGapsAndQueuesCountForNothing) {
    prefs.Prefs.SetFloat(OfflineManager::PP_QUEUED_OFFLINE_SECS, -50);
    auto m = Make();
    Settle(*m);
    EXPECT_EQ(m->QueuedOfflineSecs(), 0);
    m->OnGamePause();
    device -= 3;
    m->OnGameResume();
    EXPECT_EQ(m->QueuedOfflineSecs(), 0);
    float secs = 0;
    EXPECT_FALSE(m->TryPopOfflineSecs(secs));
}

TEST_F(OfflineTest, DebugForwardSetsTheQueueAndMovesTheServerClock) {
    auto m = Make();
    Settle(*m);
    m->OnGamePause();
    device += 20;
    Answer(ServerStart + 20);
    m->OnGameResume();
    Settle(*m);
    ASSERT_NEAR(m->QueuedOfflineSecs(), 20, 1e-2);
    double before = 0, after = 0;
    ASSERT_TRUE(m->TryGetNetUtcTime(before));
    m->DebugForwardNetTime(100);
    ASSERT_TRUE(m->TryGetNetUtcTime(after));
    // The queue of 20 s is replaced, not added to, which would give at least 120; the server clock
    // moves by just the 100 asked for.
    EXPECT_FLOAT_EQ(m->QueuedOfflineSecs(), 105);
    EXPECT_NEAR(after - before, 100, 1e-3);
}

TEST_F(OfflineTest, AnswersThatAreNoPlausibleTimeAreWrongAndRetried) {
    // -5, 12 and 1e300 are well-formed numbers, yet they are refused as times.
    for (const char* body : {"hello", "nan", "inf", "1e300", "-5", "12", "0x6B49D200", ""}) {
        endpoint.Set({200, body});
        log.Clear();
        const int hits = endpoint.Hits();
        auto m = Make();
        // A second hit shows that the request was repeated after the first wrong answer.
        RunUntil([&] { return endpoint.Hits() >= hits + 2; });
        EXPECT_FALSE(m->IsLocalToNetDeltaExisting()) << body;
        EXPECT_TRUE(log.Has(std::string("wrong response: ") + body)) << body;
    }
    Answer(ServerStart);
    auto m = Make();
    Settle(*m);
    EXPECT_TRUE(m->IsLocalToNetDeltaExisting());
}

TEST(OfflineParse, ServerTimesReadCultureInvariantly) {
    // Space around the number, a plus sign and an exponent are accepted; a comma or spaces within
    // it are not. The fractions .5 and .25 are exact in binary, so plain equality works, even
    // through TimeToText and back.
    EXPECT_EQ(OfflineManager::ParseServerTime(" 1800000000.5\n"), 1800000000.5);
    EXPECT_EQ(OfflineManager::ParseServerTime("+1.8e9"), 1.8e9);
    EXPECT_FALSE(OfflineManager::ParseServerTime("1800000000,5"));
    EXPECT_FALSE(OfflineManager::ParseServerTime("1 800 000 000"));
    EXPECT_EQ(OfflineManager::ParseServerTime(OfflineManager::TimeToText(1800000123.25)), 1800000123.25);
}

// Unreachable with the fallback allowed: two attempts and one retry interval, then the device's clock.
TEST_F(OfflineTest, AnUnreachableServerFallsBackToTheDeviceClockAtTheSecondAttempt) {
    auto m = Make(true, "http://127.0.0.1:1");
    Settle(*m);
    double net = 0;
    ASSERT_TRUE(m->TryGetNetUtcTime(net));
    // The device clock is taken as it is, 1000 s short of ServerStart.
    EXPECT_NEAR(net, DeviceStart, 1e-3);
    EXPECT_EQ(log.Texts(ModulesLogger::EEvent::Warning),
              std::vector<std::string>{"server does not response, fallback to local time"});
}

} // namespace
