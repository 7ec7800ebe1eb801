/*
 * Checks which log events reach their subscribers at each level, and that both a new Init and an
 * Unsubscribe silence a handler. One message of each kind is logged and the recorded lines are
 * compared in order. The logger's level and handlers are static, so the tests share them: each
 * test sets its own state with Init, and has to subscribe after that call because Init drops the
 * handlers.
 */
#include "modules/Common/Logs/ModulesLogger.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace KestroModules::Common::Logs;

namespace {

// The handlers capture this object by address, so it must stay in place, and nothing may be logged
// to them once it is gone.
struct Recorded {
    std::vector<std::string> Lines;
    void SubscribeAll() {
        using E = ModulesLogger::EEvent;
        const std::pair<E, const char*> events[] = {
            {E::Error, "E"}, {E::Warning, "W"}, {E::Info, "I"}, {E::Verbose, "V"}, {E::Dummy, "D"}};
        for (const auto& [e, name] : events)
            ModulesLogger::Subscribe(e, [this, n = std::string(name)](ELogTag tag, std::string_view msg) {
                Lines.push_back(n + ":" + std::string(EnumName(tag)) + ":" + std::string(msg));
            });
    }
};

void LogAll() {
    ModulesLogger::Error(ELogTag::Web, "e");
    ModulesLogger::Warning(ELogTag::Ads, "w");
    ModulesLogger::Info(ELogTag::Cultures, "i");
    ModulesLogger::Verbose(ELogTag::Payments, "v");
    ModulesLogger::Dummy(ELogTag::Analytics, "d");
}

class ModulesLoggerTest : public ::testing::Test {
protected:
    // Drops handlers that point at locals of the finished test, and puts the level back to Error
    // for whatever runs next.
    void TearDown() override { ModulesLogger::Init(ELogLevel::Error); }
};

TEST_F(ModulesLoggerTest, ThresholdFiltersEveryEventButErrorAndDummy) {
    struct Case {
        ELogLevel Level;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {ELogLevel::Error, {"E:Web:e", "D:Analytics:d"}},
        {ELogLevel::Warning, {"E:Web:e", "W:Ads:w", "D:Analytics:d"}},
        {ELogLevel::Info, {"E:Web:e", "W:Ads:w", "I:Cultures:i", "D:Analytics:d"}},
        {ELogLevel::Verbose, {"E:Web:e", "W:Ads:w", "I:Cultures:i", "V:Payments:v", "D:Analytics:d"}},
    };
    for (const auto& c : cases) {
        Recorded r;
        ModulesLogger::Init(c.Level);
        r.SubscribeAll();
        LogAll();
        EXPECT_EQ(r.Lines, c.Expected) << EnumName(c.Level);
        EXPECT_EQ(ModulesLogger::LogLevel(), c.Level);
    }
}

TEST_F(ModulesLoggerTest, InitDropsEveryHandler) {
    Recorded r;
    ModulesLogger::Init(ELogLevel::Verbose);
    r.SubscribeAll();
    ModulesLogger::Init(ELogLevel::Verbose);
    LogAll();
    EXPECT_TRUE(r.Lines.empty());
}

TEST_F(ModulesLoggerTest, UnsubscribedHandlerHearsNothingMore) {
    ModulesLogger::Init(ELogLevel::Verbose);
    int calls = 0;
    const int id = ModulesLogger::SubscribeEvLogInfo([&](ELogTag, std::string_view) { ++calls; });
    ModulesLogger::Info(ELogTag::Web, "a");
    ModulesLogger::Unsubscribe(ModulesLogger::EEvent::Info, id);
    ModulesLogger::Info(ELogTag::Web, "b");
    // Only "a" counts: the id returned by the subscription was given back before "b" was logged.
    EXPECT_EQ(calls, 1);
}

} // namespace
