#include "tests/engine/TestSupport.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// The environment of a child without any display, with QUIB_HOME at `home`.
std::vector<std::string> ChildEnv(const std::filesystem::path& home,
                                  const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view kv(*e);
        if (kv.starts_with("DISPLAY=") || kv.starts_with("WAYLAND_DISPLAY=") ||
            kv.starts_with("SDL_VIDEODRIVER=") || kv.starts_with("QUIB_HOME=") ||
            kv.starts_with("QUIB_DATA_DIR="))
            continue;
        env.emplace_back(kv);
    }
    env.push_back("QUIB_HOME=" + home.string());
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    return env;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Outcome {
    int ExitCode = -1;
    std::string Stderr;
};

// Runs the game executable with `args` and an environment without any display.
Outcome RunTowers(const std::vector<std::string>& args, const std::filesystem::path& home,
                  const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> env = ChildEnv(home, extraEnv);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<std::string> argv = {QUIB_APP_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    for (auto& a : argv)
        argp.push_back(a.data());
    argp.push_back(nullptr);

    const auto errFile = home / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    Outcome out;
    if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        out.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errFile);
    std::stringstream s;
    s << in.rdbuf();
    out.Stderr = s.str();
    return out;
}

} // namespace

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

namespace {

// Quitting is a pause: a headless game ended by SIGTERM or SIGINT sends "pause", saves and exits 0.
TEST(Main, TermAndIntSignalsSaveAndExitZero) {
    for (const int sig : {SIGTERM, SIGINT}) {
        EngineTests::TempDir home;
        std::filesystem::create_directories(home.Path() / "persistent");
        std::ofstream(home.Path() / "persistent" / "prefs.json") << R"({"is_privacy_accepted": 1})";
        std::vector<std::string> env = ChildEnv(home.Path(), {});
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = QUIB_APP_EXE, headless = "--headless";
        char* argv[] = {exe.data(), headless.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        // Running once the launch was reported (the log file is written every two seconds of game time).
        const auto log = home.Path() / "persistent" / "logs.txt";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ReadFile(log).find("action: launch") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(pid, sig);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "signal " << sig << ", status " << status;
        EXPECT_TRUE(std::filesystem::exists(home.Path() / "files" / "saves" / "save.qsv"))
            << "signal " << sig;
        const std::string text = ReadFile(log);
        const auto pause = text.find("action: pause");
        EXPECT_NE(pause, std::string::npos) << "signal " << sig;
        EXPECT_NE(text.find("save main; success", pause), std::string::npos) << "saved after the pause";
    }
}

} // namespace
