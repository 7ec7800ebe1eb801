/*
 * Checks what a shell sees of the game executable: its exit code, its stderr and the files it
 * leaves. All tests but the signal one go through RunTowers, which returns when the child has
 * ended; that one uses SpawnTowers and reaps the child itself, as it must act while the game runs.
 * Code 0 stands for a normal end, 1 for a start that failed and 2 for a bad command line.
 */
#include "tests/app/RunTowers.h"
#include "tests/engine/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>

using namespace AppTests;

namespace {

// Empty for a file that does not exist yet, so the signal test can poll the log from the start.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(Main, HeadlessRunsTheFramesAndExitsZero) {
    EngineTests::TempDir home;
    const Outcome out = RunTowers({"--headless", "--frames", "600"}, home.Path());
    EXPECT_EQ(out.ExitCode, 0) << out.Stderr;
}

// Holds on a desktop machine too, since SpawnTowers removes the display variables from the child's
// environment.
TEST(Main, WithoutADisplayItSaysSoOnOneLineAndExitsOne) {
    EngineTests::TempDir home;
    const Outcome out = RunTowers({}, home.Path());
    EXPECT_EQ(out.ExitCode, 1);
    // Must come first: for an empty text size() - 1 equals npos, and the next check would pass.
    ASSERT_FALSE(out.Stderr.empty());
    EXPECT_EQ(out.Stderr.find('\n'), out.Stderr.size() - 1) << out.Stderr;
    EXPECT_NE(out.Stderr.find("--headless"), std::string::npos) << out.Stderr;
}

TEST(Main, ABadCommandLineExitsTwoWithUsage) {
    EngineTests::TempDir home;
    const Outcome out = RunTowers({"--headless", "--frames", "many"}, home.Path());
    EXPECT_EQ(out.ExitCode, 2);
    EXPECT_NE(out.Stderr.find("usage:"), std::string::npos) << out.Stderr;
    EXPECT_NE(out.Stderr.find("usage: towers [--headless"), std::string::npos) << out.Stderr;
}

// Saved progress is found where earlier versions kept it: <data home>/towers.
TEST(Main, WithoutQuibHomeItsFilesLiveInTheTowersFolderOfTheDataHome) {
    EngineTests::TempDir dir;
    const auto xdg = dir.Path() / "xdg";
    // The empty home leaves QUIB_HOME unset, so the data home decides. stderr then needs a file of
    // its own, kept outside `xdg` so that it does not count as an entry there.
    const Outcome out = RunTowers({"--headless", "--frames", "600"}, {}, {"XDG_DATA_HOME=" + xdg.string()},
                                  dir.Path() / "stderr.txt");
    EXPECT_EQ(out.ExitCode, 0) << out.Stderr;
    EXPECT_NE(ReadFile(xdg / "towers" / "persistent" / "logs.txt").find("new session"), std::string::npos)
        << out.Stderr;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(xdg), std::filesystem::directory_iterator()),
              1)
        << "nothing beside it";
}

TEST(Main, BadDataStopsWithTheLoadersMessageAndExitsOne) {
    EngineTests::TempDir home;
    const auto data = home.Path() / "data";
    // The folder exists but is empty, so the message must name a file missing from it.
    std::filesystem::create_directories(data);
    const Outcome out =
        RunTowers({"--headless", "--frames", "10"}, home.Path(), {"QUIB_DATA_DIR=" + data.string()});
    EXPECT_EQ(out.ExitCode, 1);
    EXPECT_NE(out.Stderr.find("sprites.json"), std::string::npos) << out.Stderr;
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "files" / "saves")) << "nothing of the game ran";
}

namespace {

// Quitting is a pause: a headless game ended by SIGTERM or SIGINT sends "pause", saves and exits 0.
TEST(Main, TermAndIntSignalsSaveAndExitZero) {
    for (const int sig : {SIGTERM, SIGINT}) {
        EngineTests::TempDir home;
        std::filesystem::create_directories(home.Path() / "persistent");
        std::ofstream(home.Path() / "persistent" / "prefs.json") << R"({"is_privacy_accepted": 1})";
        const Child child = SpawnTowers({"--headless"}, home.Path());
        const pid_t pid = child.Pid;
        // Running once the launch was reported (the log file is written every two seconds of game time).
        const auto log = home.Path() / "persistent" / "logs.txt";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // After 30 seconds without a launch the signal is sent all the same, and the checks below
        // report what is missing.
        while (ReadFile(log).find("action: launch") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(pid, sig);
        int status = 0;
        // Once this returns the process is gone, so the log and the save read below are final.
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "signal " << sig << ", status " << status;
        EXPECT_TRUE(std::filesystem::exists(home.Path() / "files" / "saves" / "save.qsv"))
            << "signal " << sig;
        const std::string text = ReadFile(log);
        const auto pause = text.find("action: pause");
        EXPECT_NE(pause, std::string::npos) << "signal " << sig;
        // Searching from the pause onwards rules out an earlier save; if no pause was found, this
        // fails as well.
        EXPECT_NE(text.find("save main; success", pause), std::string::npos) << "saved after the pause";
    }
}

} // namespace
