/*
 * Checks what saving leaves on disk, in the preference and in the two log events, above all when
 * something goes wrong: a model too large, a write that fails, unreadable files already in place.
 * A failed save has to leave the previous main as it was. The later tests cover the patches that
 * Load runs, raw loads by folder and file name, refused names and the free space query. Many tests
 * prepare files, clear the collected lines, make a call and compare folder and lines exactly, so a
 * change in log wording shows up here.
 */
#include "engine/DurableFile.h"
#include "engine/Preferences.h"
#include "saves/QuibSaver.h"
#include "tests/saves/SavesTestSupport.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace SavesTests;
using Quib::ELoadResult;
using Quib::QuibSerializer;

namespace {

class QuibSaverWrite : public SaverFixture {};

} // namespace

TEST_F(QuibSaverWrite, SaveMainWritesAndSetsThePreference) {
    EXPECT_FALSE(prefs.HasKey("SaveFileCreated"));
    saver.SaveMain(TestModel::State(4));
    EXPECT_EQ(info.Lines, std::vector<std::string>{"save main; success;"});
    EXPECT_EQ(prefs.GetInt("SaveFileCreated"), 1);
    // The preference is on disk before SaveMain returns.
    EXPECT_EQ(Engine::Preferences(dir.Path() / "prefs.json").GetInt("SaveFileCreated"), 1);
    auto copy = QuibSerializer::Deserialize<TestModel>(ReadBytes(main));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Value, 4);
    // A first save has no previous main to keep, so b_save.qsv is missing from the list as well.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"save.qsv"}); // no temporary left behind
}

TEST_F(QuibSaverWrite, SaveBackupWritesTheBackupFile) {
    saver.SaveBackup(TestModel::State(5));
    EXPECT_EQ(info.Lines, std::vector<std::string>{"save backup; success;"});
    // A backup save also puts a save on record, although it creates no main.
    EXPECT_EQ(prefs.GetInt("SaveFileCreated"), 1);
    EXPECT_FALSE(std::filesystem::exists(main));
    EXPECT_EQ(QuibSerializer::Deserialize<TestModel>(ReadBytes(backup))->Value, 5);
}

TEST_F(QuibSaverWrite, ModelThatCannotBeEncodedLeavesTheFileAlone) {
    saver.SaveMain(TestModel::State(1));
    auto before = ReadBytes(main);
    TestModel huge;
    // The name alone is as long as a whole file may be, 1048576 characters. The other 23 encoded
    // bytes bring the total to 1048599, and the save is refused with the main untouched.
    huge.Name.assign(QuibSerializer::MAX_FILE_BYTES, 'x');
    saver.SaveMain(huge);
    ASSERT_EQ(error.Lines.size(), 1u);
    EXPECT_EQ(error.Lines[0], "save main; fail: model too large to save (1048599 bytes);");
    EXPECT_EQ(ReadBytes(main), before);
}

TEST_F(QuibSaverWrite, WhatStandsAtTheOldTemporaryNameNeitherBlocksNorRedirectsTheWrite) {
    saver.SaveMain(TestModel::State(1));
    const auto outside = dir.Path() / "outside.txt";
    WriteBytes(outside, Text("not the game's"));
    const auto planted = dir.Path() / "saves" / "save.qsv.tmp";
    // A writer that opened save.qsv.tmp would follow this link and overwrite outside.txt. The save
    // has to work under another name and leave the link where it is.
    std::filesystem::create_symlink(outside, planted);
    saver.SaveMain(TestModel::State(2));
    // GoogleTest evaluates the streamed message only when the check fails, and then Lines has a
    // front; on success front() is not called on the empty list.
    EXPECT_TRUE(error.Lines.empty()) << error.Lines.front();
    EXPECT_EQ(QuibSerializer::Deserialize<TestModel>(ReadBytes(main))->Value, 2);
    EXPECT_EQ(ReadBytes(outside), Text("not the game's"));
    EXPECT_TRUE(std::filesystem::is_symlink(planted));
}

TEST_F(QuibSaverWrite, FailedWriteLeavesThePreviousFileAndNoTemporary) {
    saver.SaveMain(TestModel::State(1));
    auto before = ReadBytes(main);
    // The first save set the key. It is removed so that the last check can tell whether the failed
    // save set it again.
    prefs.DeleteKey("SaveFileCreated");
    // A file-size limit makes the write itself fail part way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns EFBIG instead, which is the "File too large" in the log.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit drops, to 64 bytes, so it can be raised again up to the unchanged hard
    // limit. It holds for the whole process, which is why it is restored right after the one save.
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    saver.SaveMain(TestModel::State(90));
    ::setrlimit(RLIMIT_FSIZE, &old);

    ASSERT_EQ(error.Lines.size(), 1u);
    EXPECT_EQ(error.Lines[0], "save main; fail: cannot write save.qsv: File too large;");
    EXPECT_EQ(ReadBytes(main), before);
    // The previous main became the backup before the failed write; no temporary is left.
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"b_save.qsv", "save.qsv"}));
    EXPECT_EQ(ReadBytes(backup), before);
    EXPECT_FALSE(prefs.HasKey("SaveFileCreated")); // only a successful write sets it
}

TEST_F(QuibSaverWrite, UnreadableFilesAreMovedAsideBeforeTheFirstWrite) {
    prefs.SetInt("SaveFileCreated", 1);
    WriteBytes(main, Text("lost progress, main"));
    WriteBytes(backup, Text("lost progress, backup"));
    std::unique_ptr<TestModel> model;
    std::string log;
    // This load is what tells the saver that both files are unreadable; the next SaveMain acts on
    // it.
    ASSERT_EQ(saver.Load(model, log), ELoadResult::MainFailedBackupFailed);
    EXPECT_TRUE(std::filesystem::exists(main)); // the load itself moves nothing

    error.Lines.clear();
    saver.SaveMain(TestModel::State(1));
    auto names = FolderNames();
    // The two kept files and the new save.qsv. With the old main moved aside there is nothing to
    // copy, so no new b_save.qsv appears yet.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], "save.qsv");
    ASSERT_TRUE(names[0].starts_with("b_save.qsv.unreadable-"));
    ASSERT_TRUE(names[2].starts_with("save.qsv.unreadable-"));
    EXPECT_EQ(ReadBytes(dir.Path() / "saves" / names[2]), Text("lost progress, main"));
    EXPECT_EQ(ReadBytes(dir.Path() / "saves" / names[0]), Text("lost progress, backup"));
    // One line reports both moves, the main first, although the backup sorts first in the folder.
    ASSERT_EQ(error.Lines.size(), 1u);
    EXPECT_EQ(error.Lines[0], "move aside; kept unreadable save.qsv as " + names[2] +
                                  "; kept unreadable b_save.qsv as " + names[0] + "; ");
    EXPECT_EQ(info.Lines.back(), "save main; success;");

    // Only the first write after that load moves anything; the next keeps the main as the backup.
    error.Lines.clear();
    saver.SaveMain(TestModel::State(2));
    EXPECT_TRUE(error.Lines.empty());
    EXPECT_EQ(FolderNames().size(), 4u);
    EXPECT_EQ(QuibSerializer::Deserialize<TestModel>(ReadBytes(backup))->Value, 1);
}

TEST_F(QuibSaverWrite, UnreadableFilesAreKeptEvenWhenNoSaveIsOnRecord) {
    WriteBytes(main, Text("progress from before the preference existed"));
    std::unique_ptr<TestModel> model;
    std::string log;
    // Without the preference an unreadable main counts as NoSaves, but its bytes may still be
    // someone's progress: the next save has to rename the file, not overwrite it.
    ASSERT_EQ(saver.Load(model, log), ELoadResult::NoSaves);
    saver.SaveMain(TestModel::State(1));
    auto names = FolderNames();
    ASSERT_EQ(names.size(), 2u);
    ASSERT_TRUE(names[1].starts_with("save.qsv.unreadable-"));
    EXPECT_EQ(ReadBytes(dir.Path() / "saves" / names[1]),
              Text("progress from before the preference existed"));
}

TEST_F(QuibSaverWrite, NothingToKeepAfterACleanFirstStart) {
    std::unique_ptr<TestModel> model;
    std::string log;
    ASSERT_EQ(saver.Load(model, log), ELoadResult::NoSaves);
    saver.SaveMain(TestModel::State(1));
    // A missing file is not an unreadable one, so the save has no move to report.
    EXPECT_TRUE(error.Lines.empty());
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"save.qsv"});
}

TEST_F(QuibSaverWrite, MoveAsideTakesAFreshNameWhenOneIsTaken) {
    WriteBytes(main, Text("one"));
    // Both calls get the same time and would so arrive at the same name. The second finds it taken
    // and adds "-2" instead of replacing the first kept file.
    auto now = std::chrono::system_clock::now();
    auto first = Engine::DurableFile::MoveAside(main, now);
    WriteBytes(main, Text("two"));
    auto second = Engine::DurableFile::MoveAside(main, now);
    EXPECT_EQ(second.filename().string(), first.filename().string() + "-2");
    EXPECT_EQ(ReadBytes(first), Text("one"));
    EXPECT_EQ(ReadBytes(second), Text("two"));
}

TEST_F(QuibSaverWrite, PatchesRunInOrderAndLogTheApplied) {
    saver.SaveMain(TestModel::State(3));
    std::vector<std::string> calls;
    saver.AddPatch("first", [&](Quib::IQuibSaveModel&) {
        calls.push_back("first");
        // The return value says whether the patch is listed as applied: "first" runs but stays out
        // of the log, while "second" returns true and appears as "applied second".
        return false;
    });
    saver.AddPatch("second", [&](Quib::IQuibSaveModel& m) {
        calls.push_back("second");
        // Patches receive the base interface, so the concrete model needs a cast; on a reference a
        // wrong type throws std::bad_cast.
        dynamic_cast<TestModel&>(m).Value = 33;
        return true;
    });
    info.Lines.clear();
    std::unique_ptr<TestModel> model;
    std::string log;
    EXPECT_EQ(saver.Load(model, log), ELoadResult::MainLoaded);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(model->Value, 33);
    EXPECT_EQ(log, "main; success; \npatch; applied second; done; ");
    EXPECT_EQ(info.Lines, (std::vector<std::string>{"load; MainLoaded; main; success; ",
                                                    "patch; applied second; done; "}));
}

TEST_F(QuibSaverWrite, PatchErrorReachesTheCallerAfterTheLoadLine) {
    saver.SaveMain(TestModel::State(3));
    saver.AddPatch("broken", [](Quib::IQuibSaveModel&) -> bool { throw std::runtime_error("patch broke"); });
    info.Lines.clear();
    std::unique_ptr<TestModel> model;
    std::string log;
    // The load line is raised before the patches run, so it is the only line left in info: the
    // exception cuts off the patch line.
    EXPECT_THROW(saver.Load(model, log), std::runtime_error);
    EXPECT_EQ(info.Lines, std::vector<std::string>{"load; MainLoaded; main; success; "});
}

TEST_F(QuibSaverWrite, RawLoadReadsAnyTargetWithoutPatchesAndAlwaysReportsInfo) {
    // If a raw load ran patches, this one would end the call with an exception.
    saver.AddPatch("never", [](Quib::IQuibSaveModel&) -> bool { throw std::runtime_error("must not run"); });
    WriteBytes(dir.Path() / "other" / "sub" / "data.bin", QuibSerializer::Serialize(TestModel::State(6)));
    // The names are joined under the base folder as other/sub/data.bin. With std::nullopt for both
    // folders, as further down, the file is looked for in the saves folder.
    auto model = saver.TryLoadRaw<TestModel>("other", "sub", "data.bin");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Value, 6);
    EXPECT_EQ(info.Lines.back(), "load raw; MainLoaded; main; success; ");

    prefs.SetInt("SaveFileCreated", 1);
    EXPECT_EQ(saver.TryLoadRaw<TestModel>(std::nullopt, std::nullopt, "missing.qsv"), nullptr);
    // Even lost saves go to info here; the same result from Load raises the error event.
    EXPECT_EQ(info.Lines.back(), "load raw; MainFailedBackupFailed; no main; no backup; saves lost");
    EXPECT_TRUE(error.Lines.empty());
    EXPECT_TRUE(saver.IsSaveExist("other", "sub", "data.bin"));
    EXPECT_FALSE(saver.IsSaveExist(std::nullopt, std::nullopt, "missing.qsv"));
}

TEST_F(QuibSaverWrite, NamesThatLeaveTheFolderAreRefused) {
    // The rows try a parent step, a nested path and an absolute path, which would replace the base
    // folder when joined with std::filesystem. The backslash is refused too, although POSIX allows
    // it in a file name.
    const std::pair<std::optional<std::string_view>, std::string_view> bad[] = {
        {"..", "save.qsv"},
        {"../escape", "save.qsv"},
        {"a/b", "save.qsv"},
        {"/tmp", "save.qsv"},
        {std::nullopt, "../save.qsv"},
        {std::nullopt, "/etc/passwd"},
        {std::nullopt, ""},
        {"ok", "a\\b"},
    };
    for (const auto& [folder, file] : bad) {
        error.Lines.clear();
        EXPECT_EQ(saver.TryLoadRaw<TestModel>(folder, std::nullopt, file), nullptr) << file;
        EXPECT_EQ(error.Lines, std::vector<std::string>{"load raw; refused: not a plain file name; "});
        EXPECT_FALSE(saver.IsSaveExist(folder, std::nullopt, file));
        // Puts the same name in the second folder position, so both levels are checked.
        EXPECT_FALSE(saver.IsSaveExist(std::nullopt, folder, file));
    }
    // Joined to a folder inside the base, "../escape" would land in the first place; joined to the
    // base itself, in the second.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "escape"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "escape"));
}

TEST(QuibSaverSpace, ReportsFreeSpaceOrTheError) {
    TempDir dir;
    Engine::Preferences prefs{dir.Path() / "prefs.json"};
    // Neither starting value may survive a success: mb has to be set and the old error text
    // cleared.
    float mb = -1;
    std::string error = "x";
    EXPECT_TRUE(Quib::QuibSaver(dir.Path(), prefs).TryGetAvailableSpaceMbOnDisk(mb, error));
    EXPECT_GT(mb, 0);
    EXPECT_TRUE(error.empty());

    // The saver does not create its base folder, so the query fails. mb is positive from the call
    // before, so the 0 must come from this one.
    EXPECT_FALSE(Quib::QuibSaver(dir.Path() / "missing", prefs).TryGetAvailableSpaceMbOnDisk(mb, error));
    EXPECT_EQ(mb, 0);
    EXPECT_TRUE(error.ends_with("; (no stack trace)")) << error;
}
