/*
 * Runs Load against sixteen combinations of main file, backup file, their ages and the
 * "SaveFileCreated" mark, and checks the result, the log and the events. Put turns a table row
 * into files, with state 1 in the main and 2 in the backup, so the loaded value tells which was
 * read. The rules pinned here: the backup goes first only if it is strictly newer, the other file
 * is tried when the first fails, and finding nothing readable counts as a loss only if a save is
 * on record. Two further tests cover a first start in an empty folder.
 */
#include "engine/Preferences.h"
#include "saves/QuibSaver.h"
#include "tests/saves/SavesTestSupport.h"

#include <gtest/gtest.h>
#include <optional>

using namespace SavesTests;
using Quib::ELoadResult;
using Quib::QuibSerializer;

namespace {

// Bad does not decode and logs a reason. NoObject is a well-formed file that holds null: it logs
// "null" instead of a failure, but loads nothing either.
enum class EFile { Absent, Good, Bad, NoObject };
// Applied only when both files exist; rows with one file or none say Equal, which has no effect
// there.
enum class EAge { Equal, BackupNewer, BackupOlder };
// Which of the saver's two events gets the load line. Falling back to the backup is an Error even
// when it succeeds, while NoSaves is Info.
enum class EEvent { Info, Error };

struct LoadCase {
    const char* Name;
    EFile Main;
    EFile Backup;
    EAge Age;
    // Separates a first start from a loss: when nothing can be read, false gives NoSaves and true
    // gives MainFailedBackupFailed with "saves lost".
    bool WasSaved; // "SaveFileCreated" is 1
    ELoadResult Result;
    const char* ResultText; // as the load line spells it
    // Holds the steps only. The test puts "load; " and the result in front for the event, and adds
    // the patch line for the caller's log.
    const char* Log;
    EEvent Event;
    std::optional<int> Loaded; // which state came back: 1 main, 2 backup
};

// Reading a row, with BackupNewerUnreadable as the example: the newer backup is tried first and
// fails, then main 1 loads, and the event is Error although a model came back.
const LoadCase Cases[] = {
    {"BothBackupNewer", EFile::Good, EFile::Good, EAge::BackupNewer, true, ELoadResult::BackupNewerLoaded,
     "BackupNewerLoaded", "backup newer; success; ", EEvent::Error, 2},
    {"BackupNewerUnreadable", EFile::Good, EFile::Bad, EAge::BackupNewer, true,
     ELoadResult::BackupNewerFailedMainLoaded, "BackupNewerFailedMainLoaded",
     "backup newer; fail: not a save file; main; success; ", EEvent::Error, 1},
    {"BackupNewerBothUnreadableNeverSaved", EFile::Bad, EFile::Bad, EAge::BackupNewer, false,
     ELoadResult::NoSaves, "NoSaves", "backup newer; fail: not a save file; main; fail: not a save file; ",
     EEvent::Info, std::nullopt},
    {"BackupNewerBothUnreadable", EFile::Bad, EFile::Bad, EAge::BackupNewer, true,
     ELoadResult::MainFailedBackupFailed, "MainFailedBackupFailed",
     "backup newer; fail: not a save file; main; fail: not a save file; saves lost", EEvent::Error,
     std::nullopt},
    {"BothEqualTimesReadMain", EFile::Good, EFile::Good, EAge::Equal, true, ELoadResult::MainLoaded,
     "MainLoaded", "main; success; ", EEvent::Info, 1},
    {"BothBackupOlder", EFile::Good, EFile::Good, EAge::BackupOlder, true, ELoadResult::MainLoaded,
     "MainLoaded", "main; success; ", EEvent::Info, 1},
    {"MainUnreadableBackupOlder", EFile::Bad, EFile::Good, EAge::BackupOlder, true,
     ELoadResult::MainFailedBackupLoaded, "MainFailedBackupLoaded",
     "main; fail: not a save file; backup; success; ", EEvent::Error, 2},
    {"BothUnreadable", EFile::Bad, EFile::Bad, EAge::Equal, true, ELoadResult::MainFailedBackupFailed,
     "MainFailedBackupFailed", "main; fail: not a save file; backup; fail: not a save file; saves lost",
     EEvent::Error, std::nullopt},
    {"MainOnly", EFile::Good, EFile::Absent, EAge::Equal, true, ELoadResult::MainLoaded, "MainLoaded",
     "main; success; ", EEvent::Info, 1},
    {"MainOnlyUnreadable", EFile::Bad, EFile::Absent, EAge::Equal, true, ELoadResult::MainFailedBackupFailed,
     "MainFailedBackupFailed", "main; fail: not a save file; no backup; saves lost", EEvent::Error,
     std::nullopt},
    {"MainOnlyUnreadableNeverSaved", EFile::Bad, EFile::Absent, EAge::Equal, false, ELoadResult::NoSaves,
     "NoSaves", "main; fail: not a save file; no backup; ", EEvent::Info, std::nullopt},
    {"MainOnlyNoObject", EFile::NoObject, EFile::Absent, EAge::Equal, false, ELoadResult::NoSaves, "NoSaves",
     "main; null; no backup; ", EEvent::Info, std::nullopt},
    {"BackupOnly", EFile::Absent, EFile::Good, EAge::Equal, false, ELoadResult::MainFailedBackupLoaded,
     "MainFailedBackupLoaded", "no main; backup; success; ", EEvent::Error, 2},
    {"BackupOnlyUnreadable", EFile::Absent, EFile::Bad, EAge::Equal, true,
     ELoadResult::MainFailedBackupFailed, "MainFailedBackupFailed",
     "no main; backup; fail: not a save file; saves lost", EEvent::Error, std::nullopt},
    {"FirstStart", EFile::Absent, EFile::Absent, EAge::Equal, false, ELoadResult::NoSaves, "NoSaves",
     "no main; no backup; ", EEvent::Info, std::nullopt},
    {"FilesDeleted", EFile::Absent, EFile::Absent, EAge::Equal, true, ELoadResult::MainFailedBackupFailed,
     "MainFailedBackupFailed", "no main; no backup; saves lost", EEvent::Error, std::nullopt},
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.Name;
}

class QuibSaverLoad : public ::testing::TestWithParam<LoadCase> {
protected:
    // Absent writes nothing, so in rows without files Load starts with no saves folder at all.
    void Put(const std::filesystem::path& file, EFile kind, int state) {
        switch (kind) {
        case EFile::Absent:
            return;
        case EFile::Good:
            WriteBytes(file, QuibSerializer::Serialize(TestModel::State(state)));
            return;
        case EFile::Bad:
            WriteBytes(file, Text("definitely not a save file"));
            return;
        case EFile::NoObject:
            WriteBytes(file, QuibSerializer::Encode(nullptr));
            return;
        }
    }

    // The order matters: prefs and saver are built from dir, and saver also takes prefs, so each
    // must be declared after what it uses.
    TempDir dir;
    Engine::Preferences prefs{dir.Path() / "prefs.json"};
    Quib::QuibSaver saver{dir.Path(), prefs};
};

} // namespace

TEST_P(QuibSaverLoad, FollowsTheDecisionTable) {
    const auto& c = GetParam();
    auto main = dir.Path() / "saves" / "save.qsv";
    auto backup = dir.Path() / "saves" / "b_save.qsv";
    Put(main, c.Main, 1);
    Put(backup, c.Backup, 2);
    if (c.Main != EFile::Absent && c.Backup != EFile::Absent) {
        // Times are set after both files are written, since writing would renew them. With the
        // main at -100, a backup at -50 is newer and one at -150 is older.
        SetWriteTime(main, -100);
        SetWriteTime(backup, c.Age == EAge::BackupNewer ? -50 : c.Age == EAge::BackupOlder ? -150 : -100);
        // Copies the main's exact time, so the equal case does not rest on two separate calls
        // giving the same stamp.
        if (c.Age == EAge::Equal)
            std::filesystem::last_write_time(backup, std::filesystem::last_write_time(main));
    }
    if (c.WasSaved) prefs.SetInt("SaveFileCreated", 1);
    EventLog info(saver.EvLogInfo);
    EventLog error(saver.EvLogError);

    std::unique_ptr<TestModel> model;
    std::string log;
    EXPECT_EQ(saver.Load(model, log), c.Result);

    auto loadLine = std::string("load; ") + c.ResultText + "; " + c.Log;
    const auto& expectedEvent = c.Event == EEvent::Info ? info.Lines : error.Lines;
    ASSERT_FALSE(expectedEvent.empty());
    EXPECT_EQ(expectedEvent.front(), loadLine);
    // The load line goes to one event only, and a loaded model adds a patch line to info. So
    // MainOnly gives 2 info lines and no error, BothBackupNewer one of each, FilesDeleted a single
    // error.
    EXPECT_EQ(error.Lines.size(), c.Event == EEvent::Error ? 1u : 0u);
    EXPECT_EQ(info.Lines.size(), (c.Event == EEvent::Info ? 1u : 0u) + (c.Loaded ? 1u : 0u));
    if (c.Loaded) {
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->Value, *c.Loaded);
        // The caller's log lacks the "load; ...; " prefix of the event and gets the patch line
        // after a newline.
        EXPECT_EQ(log, std::string(c.Log) + "\npatch; done; ");
        EXPECT_EQ(info.Lines.back(), "patch; done; ");
    } else {
        EXPECT_EQ(model, nullptr);
        EXPECT_EQ(log, c.Log);
    }
    // A failed read never deletes, renames or rewrites a file.
    EXPECT_EQ(std::filesystem::exists(main), c.Main != EFile::Absent);
    EXPECT_EQ(std::filesystem::exists(backup), c.Backup != EFile::Absent);
}

INSTANTIATE_TEST_SUITE_P(Table, QuibSaverLoad, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(QuibSaverLoadEdges, FirstStartCreatesTheSavesFolder) {
    TempDir dir;
    Engine::Preferences prefs{dir.Path() / "prefs.json"};
    Quib::QuibSaver saver{dir.Path(), prefs};
    std::unique_ptr<TestModel> model;
    std::string log;
    // Nothing is saved here: Load itself creates the folder, even though it finds no files.
    saver.Load(model, log);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "saves"));
}

TEST(QuibSaverLoadEdges, NoSubscribersNoEvent) {
    TempDir dir;
    Engine::Preferences prefs{dir.Path() / "prefs.json"};
    Quib::QuibSaver saver{dir.Path(), prefs};
    std::unique_ptr<TestModel> model;
    std::string log;
    // No handler is attached to either event, so raising them must not fail and the caller's log
    // must still be filled.
    EXPECT_EQ(saver.Load(model, log), ELoadResult::NoSaves);
    EXPECT_EQ(log, "no main; no backup; ");
}
