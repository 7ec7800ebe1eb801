/*
 * Checks the static QuibLogger from the logging call to its outputs: the engine console, the log
 * file, the numbered custom links and the event subscribers. A line logged on the main thread is
 * delivered before the call returns, while one from another thread waits until the dispatcher is
 * drained on the main thread. File lines stay in memory until an explicit save, the periodic
 * writer, a pause or a fatal flush writes them. Logger, clock, scheduler and dispatcher are
 * process-wide, so the fixture resets them around each test, and a test calls Init before it logs.
 * Time moves only when a test calls NextFrame.
 */
#include "debugconsole/Logger/QuibLogger.h"

#include "engine/MainThreadDispatcher.h"
#include "engine/Paths.h"
#include "engine/Tasks/Scheduler.h"
#include "engine/Time.h"
#include "tests/engine/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <thread>

using Quib::ELogType;
using Quib::LogItem;
using Quib::QuibLogger;
using Quib::QuibLoggerConfig;

namespace LoggerTests {

enum class ETag { Ui = 0, Net = 1, Unnamed = 7 };
// Shared by the whole process, so a test sets it to zero before counting.
int TagNameCalls = 0;
// Counts its calls, which makes a cached tag text visible as a count that stands still. The empty
// result for other values makes the logger fall back to the number, so Unnamed is logged as 7.
std::string_view EnumName(ETag tag) {
    ++TagNameCalls;
    switch (tag) {
    case ETag::Ui:
        return "Ui";
    case ETag::Net:
        return "Net";
    default:
        return {};
    }
}

enum class EBare { First }; // no names at all

} // namespace LoggerTests

namespace {

using LoggerTests::EBare;
using LoggerTests::ETag;

class QuibLoggerTest : public ::testing::Test {
protected:
    // Runs once the members exist, so the home directory is already redirected. Tasks and posted
    // work left by an earlier test are discarded here and cannot run in this test's frames.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Scheduler::Reset();
        Engine::MainThreadDispatcher::Clear();
    }
    void TearDown() override {
        // Listeners capture the fixture and locals of the test body, so a fresh Init drops them
        // before the rest is reset. The temporary directory still exists at this point.
        QuibLogger::Init({});
        Engine::Scheduler::Reset();
        Engine::MainThreadDispatcher::Clear();
    }

    // Valid link indexes run from 0 to customCount - 1. The interval is in seconds of scaled time,
    // and tests that leave it at 0 save the file explicitly.
    QuibLoggerConfig Config(int customCount, bool file = false, float interval = 0) {
        QuibLoggerConfig config;
        config.CustomListenersCount = customCount;
        config.IsWriteIntoFile = file;
        config.WriteIntoFileInterval = interval;
        return config;
    }

    // Custom link 0 records "type|tag|msg".
    void Record() {
        // Needs an Init with at least one custom link. Lines the link has kept so far are
        // delivered during this call, so seen can fill up at once.
        QuibLogger::SetCustomListener(0, [this](const LogItem& item) {
            seen.push_back(std::string(Quib::EnumName(item.Type)) + "|" + item.Tag + "|" + item.Msg);
        });
    }

    std::filesystem::path LogFile() const { return Engine::Paths::PersistentData() / "logs.txt"; }
    // Gives an empty string when the file cannot be opened, so a test that has to tell a missing
    // file from an empty one asks the filesystem instead.
    std::string FileText() const {
        std::ifstream in(LogFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Time moves first, so that tasks pumped in this frame see the new clock. The drain delivers
    // lines from other threads before the pump, so a periodic write due in the same frame can
    // include them.
    void NextFrame(double dt) {
        Engine::Time::Advance(dt);
        Engine::MainThreadDispatcher::Drain();
        Engine::Scheduler::Pump();
    }

    // Declared before home, which reads its path, and therefore removed after the variable has
    // been restored.
    EngineTests::TempDir dir;
    EngineTests::ScopedEnv home{"QUIB_HOME", dir.Path().string()};
    EngineTests::LogCapture engineLog;
    std::vector<std::string> seen;
};

} // namespace

TEST_F(QuibLoggerTest, MinimalLevelDropsWhatIsBelow) {
    auto config = Config(1, true);
    // The level is an inclusive floor: Warning itself passes. The filter acts ahead of the custom
    // link, the engine console and the file, which are all checked below.
    config.MinimalLogType = ELogType::Warning;
    QuibLogger::Init(config);
    Record();
    QuibLogger::Verb(ETag::Ui, "v");
    QuibLogger::Info(ETag::Ui, "i");
    QuibLogger::Warn(ETag::Ui, "w");
    QuibLogger::Err(ETag::Ui, "e");
    EXPECT_EQ(seen, (std::vector<std::string>{"Warning|Ui|w", "Error|Ui|e"}));
    ASSERT_EQ(engineLog.Lines.size(), 2u);
    EXPECT_EQ(engineLog.Lines[0].Message, "[Warning][Ui] w");
    QuibLogger::SaveToFile();
    auto text = FileText();
    EXPECT_EQ(text.find("[Ui] v"), std::string::npos);
    // The file spells levels in lower case, unlike the engine console and the recorded items.
    EXPECT_NE(text.find("[warning][Ui] w"), std::string::npos);
    EXPECT_NE(text.find("[error][Ui] e"), std::string::npos);
}

TEST_F(QuibLoggerTest, TagTextsAreNamesOrNumbersMadeOncePerValue) {
    QuibLogger::Init(Config(1));
    Record();
    LoggerTests::TagNameCalls = 0;
    QuibLogger::Info(ETag::Net, "a");
    QuibLogger::Info(ETag::Net, "b");
    QuibLogger::Info(ETag::Unnamed, "c");
    // EBare has no EnumName, so its text is the plain number and the counter does not move.
    QuibLogger::Info(EBare::First, "d");
    // A value without an enumerator, and a negative one: the sign has to survive into the text.
    QuibLogger::Info(static_cast<ETag>(-3), "e");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Info|Net|a", "Info|Net|b", "Info|7|c", "Info|0|d", "Info|-3|e"}));
    EXPECT_EQ(LoggerTests::TagNameCalls, 3); // Net once, 7 once, -3 once
    // A new Init starts a new cache.
    QuibLogger::Init(Config(1));
    QuibLogger::Info(ETag::Net, "f");
    EXPECT_EQ(LoggerTests::TagNameCalls, 4);
}

TEST_F(QuibLoggerTest, FileGetsANewSessionAndOneLinePerItemOnlyWhenSaved) {
    QuibLogger::Init(Config(0, true));
    EXPECT_EQ(QuibLogger::GetFilePath(), LogFile());
    QuibLogger::Info(ETag::Ui, "hello");
    QuibLogger::Warn(ETag::Net, "careful");
    // Both lines are still in memory; neither Init nor logging creates the file.
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
    QuibLogger::SaveToFile();
    // The session header comes once, after an empty line, and the times in the file include hours,
    // unlike those in the debug console.
    std::regex expected(R"(\n---new session---\n\[\d\d:\d\d:\d\d\]\[info\]\[Ui\] hello\n)"
                        R"(\[\d\d:\d\d:\d\d\]\[warning\]\[Net\] careful\n)");
    EXPECT_TRUE(std::regex_match(FileText(), expected)) << FileText();

    // The next run appends; nothing is truncated.
    QuibLogger::Init(Config(0, true));
    QuibLogger::Err(ETag::Ui, "again");
    QuibLogger::SaveToFile();
    auto text = FileText();
    EXPECT_NE(text.find("hello"), std::string::npos);
    // The first header starts at index 1, after the line break, so a search from index 2 finds the
    // second one. It is also the last, which makes exactly two headers for two runs. With a single
    // header the forward search would find nothing and the two sides would differ.
    EXPECT_EQ(text.rfind("---new session---"), text.find("---new session---", 2));
    EXPECT_TRUE(text.ends_with("[error][Ui] again\n"));
}

TEST_F(QuibLoggerTest, NoFileLinkNoFile) {
    QuibLogger::Init(Config(0));
    EXPECT_FALSE(QuibLogger::GetFilePath().has_value());
    QuibLogger::Info(ETag::Ui, "x");
    // Saving without a file link is allowed and does nothing.
    QuibLogger::SaveToFile();
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
}

TEST_F(QuibLoggerTest, SecondInitDropsSubscribersAndUnwrittenLines) {
    QuibLogger::Init(Config(0, true));
    std::vector<std::string> console;
    QuibLogger::SubscribeEvLog([&](const LogItem& item) { console.push_back(item.Msg); });
    QuibLogger::Info(ETag::Ui, "old");
    EXPECT_EQ(console, std::vector<std::string>{"old"});
    // "old" has not been saved yet, so this Init discards it together with the subscription. Only
    // "new" can reach the file, and the console vector stays at one entry.
    QuibLogger::Init(Config(0, true));
    QuibLogger::Info(ETag::Ui, "new");
    EXPECT_EQ(console, std::vector<std::string>{"old"});
    QuibLogger::SaveToFile();
    auto text = FileText();
    EXPECT_EQ(text.find("old"), std::string::npos);
    EXPECT_NE(text.find("new"), std::string::npos);
}

TEST_F(QuibLoggerTest, CustomLinkKeepsLinesUntilACallbackIsBound) {
    QuibLogger::Init(Config(2));
    QuibLogger::Info(ETag::Ui, "1");
    QuibLogger::Info(ETag::Ui, "2");
    QuibLogger::Info(ETag::Ui, "3");
    // Binding hands over the kept lines in their original order before the call returns.
    Record();
    EXPECT_EQ(seen, (std::vector<std::string>{"Info|Ui|1", "Info|Ui|2", "Info|Ui|3"}));
    QuibLogger::Info(ETag::Ui, "4");
    EXPECT_EQ(seen.back(), "Info|Ui|4");
    // A null callback unbinds the link, which then goes back to keeping lines: "5" arrives only
    // with the next Record.
    QuibLogger::SetCustomListener(0, nullptr);
    QuibLogger::Info(ETag::Ui, "5");
    EXPECT_EQ(seen.size(), 4u);
    Record();
    EXPECT_EQ(seen.back(), "Info|Ui|5");
    // The other link kept everything for its own callback.
    std::vector<std::string> second;
    QuibLogger::SetCustomListener(1, [&](const LogItem& item) { second.push_back(item.Msg); });
    EXPECT_EQ(second, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(QuibLoggerTest, CustomListenerIndexIsChecked) {
    QuibLogger::Init(Config(0));
    EXPECT_THROW(QuibLogger::SetCustomListener(0, nullptr), std::logic_error);
    QuibLogger::Init(Config(2));
    // With two links only 0 and 1 are valid. The index is checked even when the callback is null.
    EXPECT_THROW(QuibLogger::SetCustomListener(2, nullptr), std::out_of_range);
    EXPECT_THROW(QuibLogger::SetCustomListener(-1, nullptr), std::out_of_range);
}

TEST_F(QuibLoggerTest, LineFromAnotherThreadArrivesOnTheMainThreadNextFrame) {
    QuibLogger::Init(Config(1, true));
    std::vector<std::thread::id> threads;
    QuibLogger::SetCustomListener(0, [&](const LogItem& item) {
        seen.push_back(item.Msg);
        threads.push_back(std::this_thread::get_id());
    });
    QuibLogger::Info(ETag::Ui, "main 1");
    std::thread([] {
        QuibLogger::Info(ETag::Net, "worker 1");
        // Joining here means both worker lines are queued before "main 2" is logged, so the order
        // checked below does not depend on thread timing.
        QuibLogger::Info(ETag::Net, "worker 2");
    }).join();
    QuibLogger::Info(ETag::Ui, "main 2");
    // Main thread lines do not wait for the queue, so "main 2" overtakes the worker lines that
    // were logged before it.
    EXPECT_EQ(seen, (std::vector<std::string>{"main 1", "main 2"}));
    EXPECT_EQ(engineLog.Lines.size(), 2u);

    NextFrame(0.016);
    EXPECT_EQ(seen, (std::vector<std::string>{"main 1", "main 2", "worker 1", "worker 2"}));
    for (auto id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    ASSERT_EQ(engineLog.Lines.size(), 4u);
    EXPECT_EQ(engineLog.Lines[3].Message, "[Info][Net] worker 2");
    QuibLogger::SaveToFile();
    auto text = FileText();
    // The file follows the order of delivery, not the order of the calls.
    EXPECT_LT(text.find("main 2"), text.find("worker 1"));
}

TEST_F(QuibLoggerTest, ManyThreadsLoseNoLine) {
    QuibLogger::Init(Config(1));
    Record();
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([] {
            for (int i = 0; i < 200; ++i)
                QuibLogger::Verb(ETag::Net, "x");
        });
    // These frames run while the workers may still be logging, so posting and draining can
    // overlap. seen needs no lock, because it is filled only by the drain on the main thread.
    for (int frame = 0; frame < 20; ++frame)
        NextFrame(0.016);
    for (auto& w : workers)
        w.join();
    // Collects whatever was posted after the last frame of the loop. Four workers with 200 lines
    // each give 800.
    NextFrame(0.016);
    EXPECT_EQ(seen.size(), 800u);
}

TEST_F(QuibLoggerTest, EngineConsoleTextsAndLevels) {
    // Without engine levels the text names the level and an error reaches the engine as a warning.
    // With them the text drops the level and the engine type carries it; Verbose and Info are both
    // plain Log either way.
    struct Case {
        bool UseLevels;
        ELogType Type;
        Engine::ELogType EngineType;
        const char* Text;
    };
    const Case cases[] = {
        {false, ELogType::Verbose, Engine::ELogType::Log, "[Verbose][Ui] m"},
        {false, ELogType::Info, Engine::ELogType::Log, "[Info][Ui] m"},
        {false, ELogType::Warning, Engine::ELogType::Warning, "[Warning][Ui] m"},
        {false, ELogType::Error, Engine::ELogType::Warning, "[Error][Ui] m"},
        {true, ELogType::Verbose, Engine::ELogType::Log, "[Ui] m"},
        {true, ELogType::Info, Engine::ELogType::Log, "[Ui] m"},
        {true, ELogType::Warning, Engine::ELogType::Warning, "[Ui] m"},
        {true, ELogType::Error, Engine::ELogType::Error, "[Ui] m"},
    };
    for (const auto& c : cases) {
        auto config = Config(0);
        config.UseEngineConsoleLevels = c.UseLevels;
        QuibLogger::Init(config);
        // Cleared after Init, so that the count of one covers the logging call alone.
        engineLog.Lines.clear();
        switch (c.Type) {
        case ELogType::Verbose:
            QuibLogger::Verb(ETag::Ui, "m");
            break;
        case ELogType::Info:
            QuibLogger::Info(ETag::Ui, "m");
            break;
        case ELogType::Warning:
            QuibLogger::Warn(ETag::Ui, "m");
            break;
        case ELogType::Error:
            QuibLogger::Err(ETag::Ui, "m");
            break;
        }
        ASSERT_EQ(engineLog.Lines.size(), 1u);
        EXPECT_EQ(engineLog.Lines[0].Message, c.Text);
        EXPECT_EQ(engineLog.Lines[0].Type, c.EngineType) << c.Text;
    }
}

TEST_F(QuibLoggerTest, LargeFileIsRotatedAtInit) {
    std::filesystem::create_directories(LogFile().parent_path());
    {
        std::ofstream big(LogFile());
        // One byte over 2 MiB, 2097153 in all. The block closes the stream, so the full size is on
        // disk before Init looks at it.
        big << std::string((2u << 20) + 1, 'o');
    }
    QuibLogger::Init(Config(0, true));
    auto old = LogFile().parent_path() / "logs.old.txt";
    ASSERT_TRUE(std::filesystem::exists(old));
    EXPECT_EQ(std::filesystem::file_size(old), (2u << 20) + 1);
    // Rotation moves the old file away, and the new one appears with the first save.
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
    QuibLogger::Info(ETag::Ui, "fresh");
    QuibLogger::SaveToFile();
    EXPECT_LT(std::filesystem::file_size(LogFile()), 100u);

    // A file under the cap stays where it is.
    QuibLogger::Init(Config(0, true));
    EXPECT_TRUE(std::filesystem::exists(LogFile()));
}

TEST_F(QuibLoggerTest, WriteErrorIsReportedOnceAndTheLinesAreKept) {
    std::filesystem::create_directories(LogFile()); // a folder where the file should be
    QuibLogger::Init(Config(0, true));
    QuibLogger::Info(ETag::Ui, "kept");
    engineLog.Lines.clear();
    QuibLogger::SaveToFile();
    // The second failure adds no warning, and the line stays pending through both.
    QuibLogger::SaveToFile();
    EXPECT_EQ(engineLog.Count(Engine::ELogType::Warning), 1u);
    EXPECT_EQ(engineLog.Lines.back().Message,
              "[QuibLogger] cannot write logs.txt: cannot open logs.txt: Is a directory");

    std::filesystem::remove(LogFile());
    QuibLogger::SaveToFile();
    auto text = FileText();
    EXPECT_NE(text.find("kept"), std::string::npos);
    // First and last position agree, so the line was written once although three saves were tried.
    EXPECT_EQ(text.find("kept"), text.rfind("kept"));
}

TEST_F(QuibLoggerTest, PeriodicWritingFollowsScaledTimeAndSurvivesErrors) {
    QuibLogger::Init(Config(0, true, 1.0f));
    QuibLogger::Info(ETag::Ui, "first");
    // Three frames make 0.9 s, just short of the 1 s interval. The two after them bring it to 1.5
    // s, past the first write.
    for (int i = 0; i < 3; ++i)
        NextFrame(0.3);
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
    for (int i = 0; i < 2; ++i)
        NextFrame(0.3);
    EXPECT_NE(FileText().find("first"), std::string::npos);

    // Frozen time writes nothing.
    Engine::Time::SetScale(0);
    QuibLogger::Info(ETag::Ui, "second");
    for (int i = 0; i < 10; ++i)
        NextFrame(0.3);
    EXPECT_EQ(FileText().find("second"), std::string::npos);
    Engine::Time::SetScale(1);

    // A failing write is reported and the writing goes on.
    std::filesystem::remove(LogFile());
    // A directory in the file's place makes the next write fail. The 1.5 s that follow are long
    // enough for one to fall due.
    std::filesystem::create_directory(LogFile());
    engineLog.Lines.clear();
    for (int i = 0; i < 5; ++i)
        NextFrame(0.3);
    EXPECT_EQ(engineLog.Count(Engine::ELogType::Warning), 1u);
    std::filesystem::remove(LogFile());
    // Another 1.5 s brings a new attempt, which shows that the earlier error did not end the
    // periodic task and that its line was kept.
    for (int i = 0; i < 5; ++i)
        NextFrame(0.3);
    EXPECT_NE(FileText().find("second"), std::string::npos);
}

TEST_F(QuibLoggerTest, PauseWritesThePendingLines) {
    QuibLogger::Init(Config(0, true));
    QuibLogger::Info(ETag::Ui, "before pause");
    // False means resuming, which writes nothing.
    QuibLogger::OnApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
    QuibLogger::OnApplicationPause(true);
    EXPECT_NE(FileText().find("before pause"), std::string::npos);
}

TEST_F(QuibLoggerTest, FatalFlushWritesLinesStillWaitingForTheMainThread) {
    QuibLogger::Init(Config(0, true));
    QuibLogger::Info(ETag::Ui, "main");
    // With no frame in between, this line is still queued for the main thread when the flush
    // comes. The flush has to take it from there, after the lines already delivered.
    std::thread([] { QuibLogger::Err(ETag::Net, "last words"); }).join();
    QuibLogger::FlushOnFatalError();
    auto text = FileText();
    EXPECT_LT(text.find("main"), text.find("last words"));
    // The drain scheduled for that line finds nothing left.
    NextFrame(0.016);
    QuibLogger::SaveToFile();
    text = FileText();
    EXPECT_EQ(text.find("last words"), text.rfind("last words"));
}

TEST_F(QuibLoggerTest, SubscriberErrorReachesTheCallerAndSkipsLaterSubscribers) {
    QuibLogger::Init(Config(1));
    Record();
    std::vector<std::string> later;
    // Subscribers are called in the order they were added, and the custom link from Init comes
    // before both of these. The exception therefore stops the line between seen and later.
    int id = QuibLogger::SubscribeEvLog([](const LogItem&) { throw std::runtime_error("boom"); });
    QuibLogger::SubscribeEvLog([&](const LogItem& item) { later.push_back(item.Msg); });
    EXPECT_THROW(QuibLogger::Info(ETag::Ui, "x"), std::runtime_error);
    EXPECT_EQ(seen.size(), 1u); // earlier subscribers got it
    EXPECT_TRUE(later.empty());
    QuibLogger::UnsubscribeEvLog(id);
    QuibLogger::Info(ETag::Ui, "y");
    EXPECT_EQ(later, std::vector<std::string>{"y"});
}

TEST_F(QuibLoggerTest, SubscriberErrorInTheDrainLeavesTheRestForTheNextFrame) {
    QuibLogger::Init(Config(1));
    Record();
    bool fail = true;
    QuibLogger::SubscribeEvLog([&](const LogItem&) {
        // The exchange clears the flag as it reads it, so only the first line throws.
        if (std::exchange(fail, false)) throw std::runtime_error("boom");
    });
    std::thread([] {
        QuibLogger::Info(ETag::Net, "a");
        QuibLogger::Info(ETag::Net, "b");
    }).join();
    NextFrame(0.016);
    // "a" counts as delivered although a subscriber threw on it, and "b" stays queued. The error
    // is logged as an exception rather than leaving NextFrame, and the next frame does not repeat
    // "a".
    EXPECT_EQ(seen, std::vector<std::string>{"Info|Net|a"});
    EXPECT_EQ(engineLog.Count(Engine::ELogType::Exception), 1u);
    NextFrame(0.016);
    EXPECT_EQ(seen, (std::vector<std::string>{"Info|Net|a", "Info|Net|b"}));
}

TEST(QuibLoggerExit, FileLinkStillRunningAtExitEndsCleanly) {
    EngineTests::TempDir dir;
    EngineTests::ScopedEnv home{"QUIB_HOME", dir.Path().string()};
    // The statement runs in a child process, so its logger state does not reach the other tests.
    // std::exit runs static destructors while the periodic writer is still active, and the child
    // must still end with code 0.
    EXPECT_EXIT(
        {
            Engine::LogStream::SetEcho(false);
            QuibLoggerConfig config;
            config.IsWriteIntoFile = true;
            config.WriteIntoFileInterval = 1;
            QuibLogger::Init(config);
            QuibLogger::Info(ETag::Ui, "bye");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
