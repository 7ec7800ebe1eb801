/*
 * Tests how SavesSetup turns the files on disk into a usable model: it loads the main save or the
 * backup, migrates old balances, and creates what is absent. Each table row describes the files
 * and the saved flag, then the outputs, model and log lines expected from them. The fixture gives
 * each row its own folder, preferences and captured log. Files and preferences have to be in place
 * before LoadOrCreateModel runs. The last tests call Migrate directly and send a model through a
 * real save and load.
 */
#include "debugconsole/Logger/QuibLogger.h"
#include "engine/LogStream.h"
#include "engine/Preferences.h"
#include "game/Models/SavesSetup.h"
#include "saves/QuibSaver.h"
#include "saves/QuibSerializer.h"
#include "tests/engine/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

using Game::EBalanceVer;
using Game::ModelsCtx;
using Game::SavesSetup;
using Quib::ELoadResult;

namespace {

// What stands in a save slot: no file, bytes that are no save, or a model with the named balance.
// V4NoStats is a V4Control save without its statistics record.
enum class EFile { None, Bad, V3Control, V4Control, V4Support, V4NoStats };

// One table row: the first fields set up the disk and the preferences, the rest are the expected
// outcome.
struct SetupCase {
    const char* Name;
    bool IsSavesOn;
    EFile Main;
    EFile Backup;
    // Sets the SaveFileCreated preference, which separates a first start from saves that have gone
    // missing.
    bool WasSaved;
    ELoadResult Result;
    bool IsNewGame;
    // True when a save was made earlier but the main file could not be read, even if the backup
    // then loaded.
    bool IsSavesLost;
    const char* PrevGameVer;
    EBalanceVer PrevBalance;
    EBalanceVer NewBalance;
    const char* BalanceText; // the log's "prev -> new"
    bool KeepsProgress;      // the saved area and statistics came through
    bool KeepsStats;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const SetupCase& c, std::ostream* os) {
    *os << c.Name;
}

// A start with no save gets V4Control. Where earlier progress is dropped or unreadable, the fresh
// model gets V4Support instead, as in OlderBalanceStartsOver and NothingReadableAfterSaving. A V4
// balance that loads is kept as it is.
const SetupCase Cases[] = {
    {"FirstStart", true, EFile::None, EFile::None, false, ELoadResult::NoSaves, true, false, "",
     EBalanceVer::Unknown, EBalanceVer::V4Control, "Unknown -> V4Control", false, false},
    {"CurrentBalanceLoads", true, EFile::V4Control, EFile::None, true, ELoadResult::MainLoaded, false, false,
     "0.9", EBalanceVer::V4Control, EBalanceVer::V4Control, "V4Control -> V4Control", true, true},
    {"MigratedBalanceStays", true, EFile::V4Support, EFile::None, true, ELoadResult::MainLoaded, false, false,
     "0.9", EBalanceVer::V4Support, EBalanceVer::V4Support, "V4Support -> V4Support", true, true},
    {"OlderBalanceStartsOver", true, EFile::V3Control, EFile::None, true, ELoadResult::MainLoaded, true,
     false, "0.9", EBalanceVer::V3Control, EBalanceVer::V4Support, "V3Control -> V4Support", false, false},
    {"BackupAfterBrokenMainIsLostSaves", true, EFile::Bad, EFile::V4Control, true,
     ELoadResult::MainFailedBackupLoaded, false, true, "0.9", EBalanceVer::V4Control, EBalanceVer::V4Control,
     "V4Control -> V4Control", true, true},
    {"MissingStatsAreCreated", true, EFile::V4NoStats, EFile::None, true, ELoadResult::MainLoaded, false,
     false, "0.9", EBalanceVer::V4Control, EBalanceVer::V4Control, "V4Control -> V4Control", true, false},
    {"NothingReadableAfterSaving", true, EFile::Bad, EFile::None, true, ELoadResult::MainFailedBackupFailed,
     true, true, "", EBalanceVer::Unknown, EBalanceVer::V4Support, "Unknown -> V4Support", false, false},
    {"SavesOffIgnoresFiles", false, EFile::V4Control, EFile::None, true, ELoadResult::NoSaves, true, false,
     "", EBalanceVer::Unknown, EBalanceVer::V4Control, "Unknown -> V4Control", false, false},
};

std::vector<std::byte> FileBytes(EFile kind) {
    if (kind == EFile::Bad) return std::vector<std::byte>(40, std::byte{0x5A});
    ModelsCtx m;
    m.GameVer = "0.9";
    // V4Control is also the balance of the V4NoStats save.
    m.BalanceVer = kind == EFile::V3Control   ? EBalanceVer::V3Control
                   : kind == EFile::V4Support ? EBalanceVer::V4Support
                                              : EBalanceVer::V4Control;
    // Creates the nested records, which the next two lines dereference.
    m.FixNulls();
    // This 2 and the 5 below mark saved progress; a fresh model has 0 in both, so the test can
    // tell them apart.
    m.Game->Area->CurrentArea = 2;
    m.Stats->TriesInLoc = 5;
    // Dropped last, because the line above still writes to it.
    if (kind == EFile::V4NoStats) m.Stats.reset();
    return Quib::QuibSerializer::Serialize(m);
}

void Put(const std::filesystem::path& file, EFile kind) {
    if (kind == EFile::None) return;
    // An ofstream does not create folders, so without this the write would fail silently.
    std::filesystem::create_directories(file.parent_path());
    auto bytes = FileBytes(kind);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before its time is changed or it is read.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class ModelsSavesSetup : public ::testing::TestWithParam<SetupCase> {
protected:
    void SetUp() override {
        Engine::LogStream::SetEcho(false);
        Quib::QuibLoggerConfig config;
        config.CustomListenersCount = 1;
        // The config has to reserve the listener slot before slot 0 can be filled.
        Quib::QuibLogger::Init(config);
        Quib::QuibLogger::SetCustomListener(
            0, [this](const Quib::LogItem& item) { Lines.push_back(item.Tag + ": " + item.Msg); });
    }
    // The listener captures this fixture, so the logger is set up again with a default config
    // before the fixture is destroyed.
    void TearDown() override { Quib::QuibLogger::Init({}); }

    // Declared before prefs, whose initialiser uses its path; it is also destroyed after prefs.
    EngineTests::TempDir dir;
    Engine::Preferences prefs{dir.Path() / "prefs.json"};
    std::vector<std::string> Lines;
};

} // namespace

TEST_P(ModelsSavesSetup, LoadsOrCreatesTheProgress) {
    const auto& c = GetParam();
    Put(dir.Path() / "saves" / "save.qsv", c.Main);
    Put(dir.Path() / "saves" / "b_save.qsv", c.Backup);
    // Dates the backup ten seconds before the main file, so the order of the two times does not
    // depend on how fast they were written. Reading the main file's time throws if it does not
    // exist, so a row with a backup needs a main file too.
    if (c.Backup != EFile::None)
        std::filesystem::last_write_time(dir.Path() / "saves" / "b_save.qsv",
                                         std::filesystem::last_write_time(dir.Path() / "saves" / "save.qsv") -
                                             std::chrono::seconds(10));
    if (c.WasSaved) prefs.SetInt("SaveFileCreated", 1);
    auto saver = SavesSetup::BuildSaver(dir.Path(), prefs);

    bool isNewGame = false;
    bool isSavesLost = false;
    ELoadResult result{};
    // Starts as a text no row expects, so an output left unwritten would show.
    std::string prevGameVer = "x";
    EBalanceVer prevBalance{};
    auto model = SavesSetup::LoadOrCreateModel(c.IsSavesOn, *saver, isNewGame, isSavesLost, result,
                                               prevGameVer, prevBalance, "1.2.3");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(isNewGame, c.IsNewGame);
    EXPECT_EQ(isSavesLost, c.IsSavesLost);
    EXPECT_EQ(prevGameVer, c.PrevGameVer);
    EXPECT_EQ(prevBalance, c.PrevBalance);
    EXPECT_EQ(model->GameVer, "1.2.3");
    EXPECT_EQ(model->BalanceVer, c.NewBalance);
    ASSERT_NE(model->Game, nullptr);
    ASSERT_NE(model->Game->Area, nullptr);
    ASSERT_NE(model->Game->Currency, nullptr);
    ASSERT_NE(model->Game->Tutor, nullptr);
    ASSERT_NE(model->Stats, nullptr);
    EXPECT_EQ(model->Game->Area->CurrentArea, c.KeepsProgress ? 2 : 0);
    EXPECT_EQ(model->Stats->TriesInLoc, c.KeepsStats ? 5 : 0);

    // The two version lines come last; the checks count back from the end because the saver's own
    // lines vary.
    ASSERT_GE(Lines.size(), 2u);
    EXPECT_EQ(Lines[Lines.size() - 2],
              std::string("Saves: prev game version: ") + c.PrevGameVer + " -> 1.2.3");
    EXPECT_EQ(Lines.back(), std::string("Saves: balance version: ") + c.BalanceText);
    // With saves on, the saver's own lines come first, tagged Saves too.
    if (c.IsSavesOn)
        EXPECT_TRUE(Lines.front().starts_with("Saves: load; "));
    else
        EXPECT_EQ(Lines.size(), 2u);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ModelsSavesSetup, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ModelsMigrate, OnlyBalancesBeforeV4StartOver) {
    // 99 matches no named balance and is treated like an old one, so a balance must be a known V4
    // value to be kept.
    for (auto ver : {EBalanceVer::Unknown, EBalanceVer::V1Support, EBalanceVer::V2Control,
                     EBalanceVer::V3Support, EBalanceVer::V3Control, static_cast<EBalanceVer>(99)}) {
        ModelsCtx m;
        m.BalanceVer = ver;
        m.FixNulls();
        SavesSetup::Migrate(m);
        EXPECT_EQ(m.BalanceVer, EBalanceVer::V4Support);
        // Migrate only drops the old records; new ones have to be created afterwards, for instance
        // by FixNulls.
        EXPECT_EQ(m.Game, nullptr);
        EXPECT_EQ(m.Stats, nullptr);
    }
    for (auto ver : {EBalanceVer::V4Support, EBalanceVer::V4Control}) {
        ModelsCtx m;
        m.BalanceVer = ver;
        m.FixNulls();
        SavesSetup::Migrate(m);
        EXPECT_EQ(m.BalanceVer, ver);
        EXPECT_NE(m.Game, nullptr);
        EXPECT_NE(m.Stats, nullptr);
    }
}

TEST(ModelsMigrate, SaveMainOfTheLoadedTreeReadsBack) {
    EngineTests::TempDir dir;
    Engine::Preferences prefs{dir.Path() / "prefs.json"};
    Quib::QuibSaver saver(dir.Path(), prefs);
    bool isNewGame = false, isSavesLost = false;
    ELoadResult result{};
    std::string prevGameVer;
    EBalanceVer prevBalance{};
    // Nothing is on disk yet, so this creates a new model stamped with "2.0".
    auto model = SavesSetup::LoadOrCreateModel(true, saver, isNewGame, isSavesLost, result, prevGameVer,
                                               prevBalance, "2.0");
    model->Game->Currency->Mh = 11;
    saver.SaveMain(*model);
    // The outputs are reused, so isNewGame, true after the first call, has to be written back to
    // false. The previous version is the "2.0" that the first call put into the model.
    auto again = SavesSetup::LoadOrCreateModel(true, saver, isNewGame, isSavesLost, result, prevGameVer,
                                               prevBalance, "2.1");
    EXPECT_EQ(result, ELoadResult::MainLoaded);
    EXPECT_FALSE(isNewGame);
    EXPECT_EQ(prevGameVer, "2.0");
    EXPECT_EQ(prevBalance, EBalanceVer::V4Control);
    EXPECT_EQ(again->Game->Currency->Mh, 11);
}
