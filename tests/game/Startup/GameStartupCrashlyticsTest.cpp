/*
 * Checks which keys the start-up code gives the crash reporter: the language at once, the user id
 * when polling finds one. The tests drive the engine's clock and scheduler by hand, and the id
 * comes from a field they can fill at any moment.
 */
#include "game/Startup/GameStartupCrashlytics.h"

#include "engine/Sdk/ICrashReporter.h"
#include "engine/Tasks/Scheduler.h"
#include "engine/Time.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::GameStartupCrashlytics;

// Keeps every key write in order, repeats included, so a test can tell one write from two; the
// other calls are ignored.
struct RecordingReporter final : Engine::ICrashReporter {
    std::vector<std::pair<std::string, std::string>> Keys;
    void SetCustomKey(std::string_view key, std::string_view value) override {
        Keys.emplace_back(key, value);
    }
    void Breadcrumb(std::string_view) override {}
    void RecordNonFatal(std::string_view) override {}
    void ReportUncaughtAsFatal(bool) override {}
    int Count(std::string_view key) const {
        int n = 0;
        for (const auto& [k, v] : Keys)
            n += k == key;
        return n;
    }
    // Returns an empty string for a key that was not written.
    std::string Last(std::string_view key) const {
        std::string last;
        for (const auto& [k, v] : Keys)
            if (k == key) last = v;
        return last;
    }
};

struct CrashKeysTest : ::testing::Test {
    RecordingReporter reporter;
    std::optional<std::string> userId;
    CrashKeysTest() {
        Engine::Time::Reset();
        Engine::Scheduler::Reset();
    }
    // The poll's callback points into this fixture, so the scheduler is reset before the fields
    // are destroyed.
    ~CrashKeysTest() override { Engine::Scheduler::Reset(); }
    void RunFor(double seconds) {
        const double until = Engine::Time::NowPrecise() + seconds;
        // The small tolerance absorbs rounding in the summed sixtieths, which could otherwise add
        // a frame.
        while (Engine::Time::NowPrecise() < until - 1e-9) {
            Engine::Time::Advance(1.0 / 60);
            Engine::Scheduler::Pump();
        }
    }
};

TEST_F(CrashKeysTest, TheLanguageAtOnceAndTheUserIdOnceItCame) {
    const auto poll = GameStartupCrashlytics::Do(reporter, "pt", [this] { return userId; });
    EXPECT_EQ(reporter.Last("game_lang"), "pt");
    RunFor(3);
    EXPECT_EQ(reporter.Count("dtd_id"), 0);
    userId = "user-1";
    RunFor(0.5);
    EXPECT_TRUE(poll.IsDone());
    userId = "user-2";
    // Twelve more seconds outlast the hundred ticks of 100 ms, so a late "undef" or the changed id
    // would show up as a second write.
    RunFor(12);
    EXPECT_EQ(reporter.Count("dtd_id"), 1);
    EXPECT_EQ(reporter.Last("dtd_id"), "user-1");
}

// Without an id: "undef" after the hundredth tick, not before. Frames of 1/8 s make every 100 ms
// wait exactly one frame long, so frames count ticks.
TEST_F(CrashKeysTest, NoUserIdInAHundredTicksIsUndef) {
    const auto poll = GameStartupCrashlytics::Do(reporter, "", [this] { return userId; });
    EXPECT_EQ(reporter.Last("game_lang"), "undef");
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i) {
            // An eighth of a second is exact in binary, so the clock gathers no rounding error
            // that could shift a tick to another frame.
            Engine::Time::Advance(0.125);
            Engine::Scheduler::Pump();
        }
    };
    frames(GameStartupCrashlytics::USER_ID_TICKS - 1);
    EXPECT_EQ(reporter.Count("dtd_id"), 0);
    frames(1);
    EXPECT_TRUE(poll.IsDone());
    EXPECT_EQ(reporter.Last("dtd_id"), "undef");
}

} // namespace
