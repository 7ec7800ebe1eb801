#pragma once
// Runs the game executable as a child process, as a player's shell would.
#include "tests/engine/TestSupport.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace AppTests {

struct Outcome {
    int ExitCode = -1; // -2: still running at the time-out, then killed
    std::string Stderr;
};

struct Child {
    pid_t Pid = 0;
    std::filesystem::path ErrFile;
};

// Starts the game executable with `args` and an environment without any display, QUIB_HOME
// at `home` (unset when empty) and `extraEnv` in place of the variables it names.
// stderr goes to errFile, or to "stderr.txt" in the home when none is given.
inline Child SpawnTowers(const std::vector<std::string>& args, const std::filesystem::path& home,
                         const std::vector<std::string>& extraEnv = {},
                         const std::filesystem::path& errFile = {}) {
    const auto replaced = [&](std::string_view kv) {
        for (const std::string& e : extraEnv)
            if (kv.starts_with(std::string_view(e).substr(0, e.find('=') + 1))) return true;
        return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view kv(*e);
        if (kv.starts_with("DISPLAY=") || kv.starts_with("WAYLAND_DISPLAY=") ||
            kv.starts_with("SDL_VIDEODRIVER=") || kv.starts_with("QUIB_HOME=") ||
            kv.starts_with("QUIB_DATA_DIR=") || replaced(kv))
            continue;
        env.emplace_back(kv);
    }
    if (!home.empty()) env.push_back("QUIB_HOME=" + home.string());
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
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

    // Beside the home when a test made the home something else than a folder.
    Child child;
    child.ErrFile = errFile.empty() ? home / "stderr.txt" : errFile;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, child.ErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&child.Pid, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0) child.Pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Waits for the child; one that hangs is killed at the time-out.
inline Outcome WaitTowers(const Child& child, std::chrono::seconds timeout = std::chrono::seconds(120)) {
    Outcome out;
    if (child.Pid != 0) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        pid_t done = 0;
        while ((done = waitpid(child.Pid, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done == 0) {
            kill(child.Pid, SIGKILL);
            waitpid(child.Pid, &status, 0);
            out.ExitCode = -2;
        } else {
            out.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
    std::ifstream in(child.ErrFile);
    std::stringstream s;
    s << in.rdbuf();
    out.Stderr = s.str();
    return out;
}

inline Outcome RunTowers(const std::vector<std::string>& args, const std::filesystem::path& home,
                         const std::vector<std::string>& extraEnv = {},
                         const std::filesystem::path& errFile = {}) {
    return WaitTowers(SpawnTowers(args, home, extraEnv, errFile));
}

} // namespace AppTests
