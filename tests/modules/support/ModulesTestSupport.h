#pragma once
#include "engine/Preferences.h"
#include "engine/Tasks/Scheduler.h"
#include "engine/Tasks/Task.h"
#include "engine/Time.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "tests/engine/TestSupport.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ModulesTests {

using KestroModules::Common::Logs::ELogLevel;
using KestroModules::Common::Logs::ELogTag;
using KestroModules::Common::Logs::ModulesLogger;

struct LoggedLine {
    ModulesLogger::EEvent Event;
    ELogTag Tag;
    std::string Text;
};

// Records every module log line (threshold Verbose) for the scope.
class LogRecorder {
public:
    explicit LogRecorder(ELogLevel level = ELogLevel::Verbose) {
        ModulesLogger::Init(level);
        using E = ModulesLogger::EEvent;
        for (E e : {E::Error, E::Warning, E::Info, E::Verbose, E::Dummy})
            ModulesLogger::Subscribe(e, [this, e](ELogTag tag, std::string_view msg) {
                Lines.push_back({e, tag, std::string(msg)});
            });
    }
    ~LogRecorder() { ModulesLogger::Init(ELogLevel::Error); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> Texts(ModulesLogger::EEvent event) const {
        std::vector<std::string> out;
        for (const auto& l : Lines)
            if (l.Event == event) out.push_back(l.Text);
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& l : Lines)
            out.push_back(l.Text);
        return out;
    }
    bool Has(std::string_view text) const {
        for (const auto& l : Lines)
            if (l.Text == text) return true;
        return false;
    }
    void Clear() { Lines.clear(); }

    std::vector<LoggedLine> Lines;
};

// The frame clock as the loop drives it: time advances, then tasks resume.
class FrameClock {
public:
    FrameClock() { Engine::Time::Reset(); }
    ~FrameClock() {
        Engine::Scheduler::Reset();
        Engine::Time::Reset();
    }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    void Frame(double dt = 1.0 / 60.0) {
        Engine::Time::Advance(dt);
        Engine::Scheduler::Pump();
    }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }
    // Runs frames of `dt` game time until `seconds` of game time have passed.
    void Run(double seconds, double dt = 1.0 / 60.0) {
        const double until = Engine::Time::NowPrecise() + seconds - 1e-9;
        while (Engine::Time::NowPrecise() < until)
            Frame(dt);
    }
    // Runs frames, a millisecond of real time apart, until the task ends (network tests).
    template <class T> void RunUntilDone(const Engine::Task<T>& task, double maxRealSeconds = 10.0) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
        while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        ASSERT_TRUE(task.IsDone()) << "task still running after " << maxRealSeconds << " s";
    }
};

// A preferences store in a fresh folder.
class TempPrefs {
public:
    TempPrefs() : Prefs(Dir.Path() / "prefs.json") {}
    // The same file opened again, as at the next start.
    std::unique_ptr<Engine::Preferences> Reopen() const {
        return std::make_unique<Engine::Preferences>(Dir.Path() / "prefs.json");
    }
    EngineTests::TempDir Dir;
    Engine::Preferences Prefs;
};

} // namespace ModulesTests
