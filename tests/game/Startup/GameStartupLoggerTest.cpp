#include "game/Startup/GameStartupLogger.h"

#include "debugconsole/Logger/QuibLogger.h"
#include "engine/LogStream.h"
#include "engine/Sdk/DesktopCrashReporter.h"
#include "game/Globals/Analytics/AnalyticsManager.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "tests/game/Startup/RunningGame.h"
#include "tests/support/AllocationCounter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace Game::Testing {
namespace {

// The analytics event of every minute of play goes, as the running game has it, through the dummy
// provider, the modules' logger and the game's logger to the engine's log stream, the log file and the
// crash reporter's breadcrumbs: once that road has been taken, an event allocates nothing on it.
TEST(GameStartupLogger, AMinutesEventAllocatesNothingOnItsWayToEveryLogOnceWarm) {
    const auto home = FreshHome("startup-logger");
    Engine::LogStream::SetEcho(false);
    std::string console;
    console.reserve(256);
    const int sub = Engine::LogStream::Subscribe([&console](std::string_view message, std::string_view,
                                                            Engine::ELogType) { console.assign(message); });
    auto reporter = std::make_shared<Engine::DesktopCrashReporter>(home / "crash.jsonl");
    GameStartupLogger::Do(LoggerSettings{}, ModulesSettings{}, reporter);
    {
        Globals::Analytics::AnalyticsManager analytics;
        KestroModules::Analytics::AnalyticsManagerConfig config;
        config.IsDummyOn = true;
        analytics.Init(std::move(config));
        analytics.SetVersion("1.4", EBalanceVer::V4Control);

        analytics.LogTimePassed(1);
        const auto before = TestSupport::AllocationCount();
        {
            const TestSupport::AllocationTrace trace;
            analytics.LogTimePassed(2);
        }
        EXPECT_EQ(TestSupport::AllocationCount() - before, 0u);

        const std::string said = "[Info][Analytics] [Dummy] Event time_passed\nevent_game_ver: "
                                 "1.4\nevent_balance_ver: V4Control\nmins: 2";
        EXPECT_EQ(console, said);
        ASSERT_FALSE(reporter->Breadcrumbs().empty());
        EXPECT_EQ(reporter->Breadcrumbs().back(), said);
        Quib::QuibLogger::SaveToFile();
        std::ifstream file(home / "persistent" / "logs.txt");
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_NE(text.str().find("][info][Analytics] [Dummy] Event time_passed\\nevent_game_ver: 1.4\\n"
                                  "event_balance_ver: V4Control\\nmins: 2\n"),
                  std::string::npos)
            << text.str();
    }
    Engine::LogStream::Unsubscribe(sub);
    Quib::QuibLogger::Init({});
    KestroModules::Common::Logs::ModulesLogger::Init(KestroModules::Common::Logs::ELogLevel::Error);
    Engine::LogStream::SetEcho(true);
    std::filesystem::remove_all(home);
}

} // namespace
} // namespace Game::Testing
