/*
 * Checks how a main save turns the previous main into the backup, and what happens to files that
 * cannot be read on the way. The tests drive the saver through Load and SaveMain, plant damage on
 * disk between the calls, then read the files back. A failed Load matters to the SaveMain that
 * follows, which renames the files it could not read before it writes. Saves within a scenario use
 * different State numbers, so the value in a file tells which save it came from.
 */
#include "engine/Preferences.h"
#include "saves/QuibSaver.h"
#include "tests/saves/SavesTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace SavesTests;
using Quib::ELoadResult;
using Quib::QuibSerializer;

namespace {

class QuibSaverBackup : public SaverFixture {
protected:
    // Decodes the file itself instead of asking the saver, so the check does not depend on which
    // of the two files Load would pick.
    int ValueIn(const std::filesystem::path& file) const {
        return QuibSerializer::Deserialize<TestModel>(ReadBytes(file))->Value;
    }
    ELoadResult Load(std::unique_ptr<TestModel>& model) {
        std::string log;
        return saver.Load(model, log);
    }
};

} // namespace

TEST_F(QuibSaverBackup, EveryMainSaveKeepsThePreviousMainAsTheBackup) {
    saver.SaveMain(TestModel::State(1));
    EXPECT_FALSE(std::filesystem::exists(backup)); // nothing to keep yet
    saver.SaveMain(TestModel::State(2));
    // Each save shifts the files by one: saving 2 made main 1 the backup, and saving 3 replaces
    // that backup with 2.
    saver.SaveMain(TestModel::State(3));
    EXPECT_EQ(ValueIn(main), 3);
    EXPECT_EQ(ValueIn(backup), 2);
    EXPECT_TRUE(error.Lines.empty());
    // The backup is never the newer one, so the next start reads the main.
    std::unique_ptr<TestModel> model;
    EXPECT_EQ(Load(model), ELoadResult::MainLoaded);
    EXPECT_EQ(model->Value, 3);
}

TEST_F(QuibSaverBackup, ADamagedMainLoadsTheBackupAndIsKeptAsideAtTheNextSave) {
    saver.SaveMain(TestModel::State(1));
    saver.SaveMain(TestModel::State(2));
    WriteBytes(main, Text("damaged"));
    std::unique_ptr<TestModel> model;
    ASSERT_EQ(Load(model), ELoadResult::MainFailedBackupLoaded);
    EXPECT_EQ(model->Value, 1);

    // The load left the damaged main in place; this save renames it, which leaves no main to copy,
    // so backup 1 stays. Sorted, the folder is b_save.qsv, save.qsv, save.qsv.unreadable-..., so
    // the kept file is at index 2.
    saver.SaveMain(TestModel::State(3));
    const auto names = FolderNames();
    ASSERT_EQ(names.size(), 3u);
    ASSERT_TRUE(names[2].starts_with("save.qsv.unreadable-")) << names[2];
    EXPECT_EQ(ReadBytes(dir.Path() / "saves" / names[2]), Text("damaged"));
    EXPECT_EQ(ValueIn(main), 3);
    EXPECT_EQ(ValueIn(backup), 1); // the damaged main never becomes the backup
}

TEST_F(QuibSaverBackup, ANewerBackupThatFailsIsKeptAsideBeforeTheMainReplacesIt) {
    saver.SaveMain(TestModel::State(1));
    WriteBytes(backup, Text("newer but damaged"));
    // Counted from the main's own time, so the backup is clearly newer even where file times are
    // coarse.
    std::filesystem::last_write_time(backup,
                                     std::filesystem::last_write_time(main) + std::chrono::seconds(5));
    std::unique_ptr<TestModel> model;
    ASSERT_EQ(Load(model), ELoadResult::BackupNewerFailedMainLoaded);
    saver.SaveMain(TestModel::State(2));
    const auto names = FolderNames();
    ASSERT_EQ(names.size(), 3u);
    ASSERT_TRUE(names[1].starts_with("b_save.qsv.unreadable-")) << names[1];
    EXPECT_EQ(ReadBytes(dir.Path() / "saves" / names[1]), Text("newer but damaged"));
    EXPECT_EQ(ValueIn(backup), 1);
    EXPECT_EQ(ValueIn(main), 2);
}

TEST_F(QuibSaverBackup, AMainDamagedSinceTheLoadIsKeptAsideNotCopied) {
    saver.SaveMain(TestModel::State(1));
    saver.SaveMain(TestModel::State(2));
    WriteBytes(main, Text("damaged while the game ran"));
    // No Load runs after the damage, so the save has to check the main itself before copying it; a
    // blind copy would replace state 1 in the backup with the damaged bytes.
    saver.SaveMain(TestModel::State(3));
    ASSERT_EQ(error.Lines.size(), 1u);
    EXPECT_TRUE(error.Lines[0].starts_with("save backup; kept unreadable save.qsv as save.qsv.unreadable-"))
        << error.Lines[0];
    EXPECT_EQ(ValueIn(backup), 1);
    EXPECT_EQ(ValueIn(main), 3);
}

TEST_F(QuibSaverBackup, AnythingButARegularFileWhereASaveBelongsIsMovedAsideAndTheSaveGoesOn) {
    const auto outside = dir.Path() / "outside";
    WriteBytes(outside, Text("not a save"));
    using Plant = std::function<void(const std::filesystem::path&)>;
    // A folder with content cannot be replaced by renaming a file over it, opening a fifo for
    // reading can block until a writer appears, and a link could lead a write to the file outside.
    const std::pair<const char*, Plant> plants[] = {
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inner"); }},
        {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"link", [&](const std::filesystem::path& p) { std::filesystem::create_symlink(outside, p); }},
    };
    for (const auto& [name, plant] : plants) {
        for (const auto& target : {main, backup}) {
            std::filesystem::remove_all(dir.Path() / "saves");
            std::filesystem::create_directories(dir.Path() / "saves");
            plant(target);
            std::unique_ptr<TestModel> model;
            Load(model);
            // Load may have reported the planted object already; once cleared, the first line must
            // come from the save.
            error.Lines.clear();
            saver.SaveMain(TestModel::State(7));
            saver.SaveMain(TestModel::State(8));
            EXPECT_EQ(ValueIn(main), 8) << name << " at " << target.filename();
            EXPECT_EQ(ValueIn(backup), 7) << name << " at " << target.filename();
            ASSERT_FALSE(error.Lines.empty()) << name;
            EXPECT_TRUE(
                error.Lines[0].starts_with("move aside; kept unreadable " + target.filename().string()))
                << error.Lines[0];
            EXPECT_EQ(ReadBytes(outside), Text("not a save"));
        }
    }
}

TEST_F(QuibSaverBackup, FilesARawLoadCouldNotReadWaitForAWriteToTheirOwnTarget) {
    WriteBytes(dir.Path() / "saves" / "other.qsv", Text("unreadable"));
    EXPECT_EQ(saver.TryLoadRaw<TestModel>(std::nullopt, std::nullopt, "other.qsv"), nullptr);
    // This writes save.qsv, not other.qsv, so the file the raw load failed on must keep its name.
    saver.SaveMain(TestModel::State(1));
    EXPECT_EQ(ReadBytes(dir.Path() / "saves" / "other.qsv"), Text("unreadable"));
    EXPECT_TRUE(error.Lines.empty());
}

TEST_F(QuibSaverBackup, AFileTheFolderCannotShowIsReportedWithTheRealReasonNotAsMissing) {
    // A link loop stands for any file whose state the folder will not tell (permissions, a dead
    // mount): the load must say why, not "no main".
    std::filesystem::create_directories(main.parent_path());
    // The link points at its own name, so opening it fails with ELOOP. The preference set next
    // makes the outcome a loss instead of NoSaves.
    std::filesystem::create_symlink("save.qsv", main);
    prefs.SetInt("SaveFileCreated", 1);
    std::unique_ptr<TestModel> model;
    std::string log;
    EXPECT_EQ(saver.Load(model, log), ELoadResult::MainFailedBackupFailed);
    EXPECT_EQ(log,
              "main; fail: cannot open save.qsv: Too many levels of symbolic links; no backup; saves lost");
    saver.SaveMain(TestModel::State(1));
    EXPECT_EQ(ValueIn(main), 1);
}
