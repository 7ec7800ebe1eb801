#include "engine/LogStream.h"
#include "engine/Preferences.h"
#include "saves/QuibSaver.h"
#include "tests/saves/SavesTestSupport.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace SavesTests;
using Quib::ELoadResult;

namespace {

// The child: continue from what is on disk and save main and backup in turn, as fast as
// it can, until killed. One byte on the pipe says the first save is done.
[[noreturn]] void SaveForever(const std::filesystem::path& base, int readyFd) {
    Engine::Preferences prefs(base / "prefs.json");
    Quib::QuibSaver saver(base, prefs);
    std::unique_ptr<TestModel> loaded;
    std::string log;
    saver.Load(loaded, log);
    int n = loaded ? loaded->Value + 1 : 0;
    for (bool first = true;; first = false, ++n) {
        if (n % 2 == 0)
            saver.SaveMain(TestModel::State(n));
        else
            saver.SaveBackup(TestModel::State(n));
        if (first) {
            char one = 1;
            if (::write(readyFd, &one, 1) != 1) ::_exit(2);
        }
    }
}

} // namespace

TEST(QuibSaverCrash, KilledWhileSavingTheNextLoadFindsAWrittenState) {
    TempDir dir;
    Engine::LogStream::SetEcho(false);
    std::mt19937 gen(20261230);
    std::uniform_int_distribution<int> pauseUs(0, 15000);
    int lastValue = -1;
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            SaveForever(dir.Path(), ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child never saved";
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(gen)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        Engine::Preferences prefs(dir.Path() / "prefs.json");
        Quib::QuibSaver saver(dir.Path(), prefs);
        std::unique_ptr<TestModel> model;
        std::string log;
        auto result = saver.Load(model, log);
        EXPECT_TRUE(result == ELoadResult::MainLoaded || result == ELoadResult::BackupNewerLoaded)
            << "round " << round << ": " << log;
        ASSERT_NE(model, nullptr) << log;
        EXPECT_TRUE(model->IsConsistent()) << "round " << round;
        // Write times are coarse, so the older of the two files may win the decision;
        // either way it is a whole state that was written.
        lastValue = std::max(lastValue, model->Value);
    }
    EXPECT_GT(lastValue, 40);
}

namespace {

// The child: continue from what is on disk and save the main file only, as the game does,
// until killed. After each save it reports the value that is now safely on disk.
[[noreturn]] void SaveMainForever(const std::filesystem::path& base, int doneFd) {
    Engine::Preferences prefs(base / "prefs.json");
    Quib::QuibSaver saver(base, prefs);
    std::unique_ptr<TestModel> loaded;
    std::string log;
    saver.Load(loaded, log);
    for (int n = loaded ? loaded->Value + 1 : 0;; ++n) {
        saver.SaveMain(TestModel::State(n));
        if (::write(doneFd, &n, sizeof n) != sizeof n) ::_exit(2);
    }
}

} // namespace

TEST(QuibSaverCrash, KilledWhileSavingTheMainOrTheBackupLoadsAndNeverMoreThanOneSaveBack) {
    TempDir dir;
    Engine::LogStream::SetEcho(false);
    std::mt19937 gen(20261231);
    std::uniform_int_distribution<int> pauseUs(0, 15000);
    const auto main = dir.Path() / "saves" / "save.qsv";
    int backupLoads = 0;
    for (int round = 0; round < 40; ++round) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            SaveMainForever(dir.Path(), done[1]);
        }
        ::close(done[1]);
        int last = -1;
        ASSERT_EQ(::read(done[0], &last, sizeof last), static_cast<ssize_t>(sizeof last))
            << "the child never saved";
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(gen)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        for (int value = 0; ::read(done[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);)
            last = value;
        ::close(done[0]);

        // Every other round the main is lost as well, as a damaged disk would lose it.
        const bool damage = round % 2 == 1;
        if (damage) WriteBytes(main, Text("damaged"));
        Engine::Preferences prefs(dir.Path() / "prefs.json");
        Quib::QuibSaver saver(dir.Path(), prefs);
        std::unique_ptr<TestModel> model;
        std::string log;
        const auto result = saver.Load(model, log);
        ASSERT_NE(model, nullptr) << "round " << round << ": " << log;
        EXPECT_TRUE(model->IsConsistent()) << "round " << round;
        if (damage) {
            EXPECT_EQ(result, ELoadResult::MainFailedBackupLoaded) << log;
            ++backupLoads;
            // The backup holds the main before the last save, or the last one when the kill came
            // after keeping it: never more than one save back.
            EXPECT_GE(model->Value, last - 1) << "round " << round;
        } else {
            EXPECT_EQ(result, ELoadResult::MainLoaded) << log;
            EXPECT_GE(model->Value, last) << "round " << round;
        }
        EXPECT_LE(model->Value, last + 1) << "round " << round;
        // The next round goes on from here: the damaged main is moved aside by the first save.
    }
    EXPECT_EQ(backupLoads, 20);
}
