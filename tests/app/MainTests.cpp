#include "tests/app/RunTowers.h"
#include "tests/engine/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>

using namespace AppTests;

TEST(Main, HeadlessRunsTheFramesAndExitsZero) {
    EngineTests::TempDir home;
    const Outcome out = RunTowers({"--headless", "--frames", "600"}, home.Path());
    EXPECT_EQ(out.ExitCode, 0) << out.Stderr;
}

TEST(Main, WithoutADisplayItSaysSoOnOneLineAndExitsOne) {
    EngineTests::TempDir home;
    const Outcome out = RunTowers({}, home.Path());
    EXPECT_EQ(out.ExitCode, 1);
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
    const Outcome out = RunTowers({"--headless", "--frames", "10"}, {}, {"XDG_DATA_HOME=" + xdg.string()},
                                  dir.Path() / "stderr.txt");
    EXPECT_EQ(out.ExitCode, 0) << out.Stderr;
    EXPECT_TRUE(std::filesystem::is_directory(xdg / "towers" / "files")) << out.Stderr;
    EXPECT_TRUE(std::filesystem::is_directory(xdg / "towers" / "persistent")) << out.Stderr;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(xdg), std::filesystem::directory_iterator()),
              1)
        << "nothing beside it";
}

TEST(Main, BadDataStopsWithTheLoadersMessageAndExitsOne) {
    EngineTests::TempDir home;
    const auto data = home.Path() / "data";
    std::filesystem::create_directories(data);
    const Outcome out =
        RunTowers({"--headless", "--frames", "10"}, home.Path(), {"QUIB_DATA_DIR=" + data.string()});
    EXPECT_EQ(out.ExitCode, 1);
    EXPECT_NE(out.Stderr.find("sprites.json"), std::string::npos) << out.Stderr;
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "files" / "saves")) << "nothing of the game ran";
}
