// The executable against damaged saves, hostile files and homes, bad data and signals.
#include "game/Models/ModelsCtx.h"
#include "saves/QuibSerializer.h"
#include "tests/app/RunTowers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

using namespace AppTests;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> ShortRun = {"--headless", "--frames", "30"};

// Gives an empty text for a file that cannot be opened, so a missing log shows up as a failed
// search in the test.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A copy of the shipped data that the test may change; returns "QUIB_DATA_DIR=<copy>". Its web
// services are a closed local port, so the start-up's requests fail at once instead of on a time-out
// that a fixed number of headless frames may not outlast.
std::string CopyData(const fs::path& to) {
    fs::copy(fs::path(QUIB_SOURCE_DIR) / "data", to, fs::copy_options::recursive);
    const auto deployFile = to / "settings" / "deploy.json";
    auto deploy = nlohmann::json::parse(ReadText(deployFile));
    for (auto& [key, value] : deploy.items())
        if (key.ends_with("BaseUrl")) value = "http://127.0.0.1:9";
    WriteText(deployFile, deploy.dump());
    return "QUIB_DATA_DIR=" + to.string();
}

// Goes straight to the serializer, with no backup to fall back on: a damaged file throws, which
// gtest counts as a failure of the test.
std::unique_ptr<Game::ModelsCtx> Decode(const fs::path& file) {
    const auto text = ReadText(file);
    return Quib::QuibSerializer::Deserialize<Game::ModelsCtx>(
        std::as_bytes(std::span(text.data(), text.size())));
}

// Puts a valid frame and checksum around whatever values the model holds, so out-of-range fields
// get as far as the game's own checks.
void Encode(const fs::path& file, const Game::ModelsCtx& model) {
    const auto bytes = Quib::QuibSerializer::Serialize(model);
    WriteText(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Sorted because a directory iterator promises no order and the caller picks names by index.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A returning player: the privacy terms were accepted, so the start-up goes on to the saves.
void AcceptPrivacy(const fs::path& home) {
    // Replaces the whole preferences file, so it belongs before the first start in a home.
    WriteText(home / "persistent" / "prefs.json", R"({"is_privacy_accepted": 1})");
}

// Long enough for the start-up to reach the saves, and for the first save at quit.
const std::vector<std::string> RunPastStartup = {"--headless", "--frames", "1200"};

// The first line break must be the last character: "a\n" passes, "a" and "a\nb\n" do not. The test
// for empty is needed because size() - 1 would wrap to npos, the very value find returns for an
// empty text.
bool IsOneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

} // namespace

// The first run leaves 10 in the main file. The second loads it, adds 10 and saves 20, and the
// file with 10 becomes the backup. The third cannot read the main file, starts from the backup's
// 10 and ends at 20 again; a new game would have ended at 10.
TEST(HostileRun, ThreeSessionsTheDamagedMainIsKeptAsideAndTheBackupRecoversTheSessionBefore) {
    EngineTests::TempDir home;
    // Every start adds 10 to the balance, so the balance counts the sessions a progress has seen.
    const auto dataEnv = CopyData(home.Path() / "data");
    auto player = nlohmann::json::parse(ReadText(home.Path() / "data/config/player.json"));
    player["MsAtStart"] = 10;
    WriteText(home.Path() / "data/config/player.json", player.dump());
    const auto saves = home.Path() / "files" / "saves";
    AcceptPrivacy(home.Path());

    ASSERT_EQ(RunTowers(RunPastStartup, home.Path(), {dataEnv}).ExitCode, 0);
    ASSERT_EQ(RunTowers(RunPastStartup, home.Path(), {dataEnv}).ExitCode, 0);
    ASSERT_EQ(Decode(saves / "save.qsv")->Game->Currency->Ms, 20.f);
    ASSERT_EQ(Decode(saves / "b_save.qsv")->Game->Currency->Ms, 10.f)
        << "the first session's main is the backup";

    // Longer than the header but without its magic, so Unframe refuses it as not being a save
    // file.
    const std::string damaged = "the second session's main, damaged";
    WriteText(saves / "save.qsv", damaged);
    const auto third = RunTowers(RunPastStartup, home.Path(), {dataEnv});
    ASSERT_EQ(third.ExitCode, 0) << third.Stderr;
    EXPECT_NE(third.Stderr.find("load; MainFailedBackupLoaded; main; fail: "), std::string::npos)
        << third.Stderr;
    // The first session's progress and one more start, not a new game.
    EXPECT_EQ(Decode(saves / "save.qsv")->Game->Currency->Ms, 20.f);
    const auto names = NamesIn(saves);
    ASSERT_EQ(names.size(), 3u) << testing::PrintToString(names);
    EXPECT_EQ(names[0], "b_save.qsv");
    EXPECT_EQ(names[1], "save.qsv");
    ASSERT_TRUE(names[2].starts_with("save.qsv.unreadable-")) << names[2];
    // The damaged bytes must survive unchanged under the new name, not be overwritten by the save
    // at the end of the third run.
    EXPECT_EQ(ReadText(saves / names[2]), damaged);
    EXPECT_NE(ReadText(home.Path() / "persistent" / "logs.txt").find("MainFailedBackupLoaded"),
              std::string::npos);
}

// The first round leaves the saves folder alone and expects a successful save after SIGHUP. The
// second puts a file in its place and expects the failed save on stderr, still with exit code 0.
TEST(HostileRun, AClosedTerminalSavesAndExitsZeroAndAVanishedSavesFolderIsOneLine) {
    EngineTests::TempDir home;
    const auto saves = home.Path() / "files" / "saves";
    AcceptPrivacy(home.Path());
    for (const bool replaceFolder : {false, true}) {
        // Without this the folder left by the first round would end the second round's wait at
        // once, before the new child has loaded.
        fs::remove_all(saves);
        const auto child = SpawnTowers({"--headless"}, home.Path());
        // The game stands once it has loaded (the saves folder exists then).
        for (int i = 0; i < 500 && !fs::is_directory(saves); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The folder appears before the start-up is over, so the child gets some more time before
        // it is disturbed.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        if (replaceFolder) {
            fs::remove_all(saves);
            // Only the parent folder is created here, so `saves` itself becomes a regular file and
            // nothing can be written beneath it.
            WriteText(saves, "a file where the saves folder was");
        }
        kill(child.Pid, SIGHUP);
        const auto out = WaitTowers(child, std::chrono::seconds(60));
        EXPECT_EQ(out.ExitCode, 0) << out.Stderr;
        if (replaceFolder) {
            EXPECT_NE(out.Stderr.find("save main; fail: "), std::string::npos) << out.Stderr;
        } else {
            EXPECT_NE(out.Stderr.find("save main; success;"), std::string::npos) << out.Stderr;
            EXPECT_TRUE(fs::is_regular_file(saves / "save.qsv"));
        }
    }
}

// The privacy terms cannot be remembered there, so the splash waits for the player; the game that
// plays on without saving once they are accepted is the start-up's own test.
TEST(HostileRun, AHomeThatCannotHoldFilesIsSaidAndEndsNothing) {
    EngineTests::TempDir tmp;
    const auto fileHome = tmp.Path() / "home";
    WriteText(fileHome, "a regular file");
    // Two homes in which no folder can be made: one is a regular file, the other lies in /proc,
    // where even root cannot create entries.
    for (const fs::path& home : {fileHome, fs::path("/proc/self/towers-home")}) {
        const auto out = RunTowers(ShortRun, home, {}, tmp.Path() / "stderr.txt");
        EXPECT_EQ(out.ExitCode, 0) << home << ": " << out.Stderr;
        EXPECT_NE(out.Stderr.find("cannot create folder " + (home / "persistent").string()),
                  std::string::npos)
            << out.Stderr;
        // The C++ runtime prints "terminate called" for an uncaught exception, so this tells a
        // handled failure from a crash.
        EXPECT_EQ(out.Stderr.find("terminate"), std::string::npos) << out.Stderr;
    }
}

// A plain open of a FIFO waits until the other end is opened, and here nobody opens it. A game
// that did so at one of these four places would hang; WaitTowers then kills it after 60 seconds
// and returns -2, so the test fails instead of hanging too.
TEST(HostileRun, AFifoWherePreferencesLogsOrSavesBelongBlocksNothing) {
    for (const char* place :
         {"persistent/prefs.json", "persistent/logs.txt", "files/saves/save.qsv", "files/saves/b_save.qsv"}) {
        EngineTests::TempDir home;
        const auto fifo = home.Path() / place;
        fs::create_directories(fifo.parent_path());
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        const auto out = WaitTowers(SpawnTowers(ShortRun, home.Path()), std::chrono::seconds(60));
        EXPECT_EQ(out.ExitCode, 0) << place << ": " << out.Stderr;
    }
}

TEST(HostileRun, AnEmptyVideoDriverCountsAsUnsetSoNoDisplayIsOneLine) {
    EngineTests::TempDir home;
    // SpawnTowers drops the inherited variable and then adds this one, so the child sees it set
    // but empty. As it gets no display and no --headless, it must stop with its message.
    const auto out = WaitTowers(SpawnTowers({}, home.Path(), {"SDL_VIDEODRIVER="}), std::chrono::seconds(30));
    EXPECT_EQ(out.ExitCode, 1) << out.Stderr;
    EXPECT_TRUE(IsOneLine(out.Stderr)) << out.Stderr;
}

TEST(HostileRun, BadDataEndsInTheLoadersOneLineNamingTheFileNeverAnAbort) {
    // One way to break one data file. File is relative to the data folder and must also appear in
    // the message; Spoil receives the full path inside the test's copy; Expected is the part of
    // the message that gives the reason.
    struct Case {
        const char* Name;
        const char* File;
        std::function<void(const fs::path&)> Spoil;
        const char* Expected;
    };
    const Case cases[] = {
        {"number overflow", "config/battle.json",
         [](const fs::path& f) {
             auto text = ReadText(f);
             // The 20 characters replaced are the key, its colon and the space, so the old value
             // moves to a new key: "TowerBulletSpeed": 5 would become "TowerBulletSpeed": 1e400,
             // "x": 5. The syntax stays valid while 1e400 exceeds the largest double, about
             // 1.8e308.
             text.replace(text.find("\"TowerBulletSpeed\": "), 20, "\"TowerBulletSpeed\": 1e400, \"x\": ");
             WriteText(f, text);
         },
         "valid JSON"},
        {"a folder", "config/path.json",
         [](const fs::path& f) {
             // The path still exists afterwards, so a mere test for existence would not notice the
             // change.
             fs::remove(f);
             fs::create_directory(f);
         },
         "not a regular file"},
        {"a fifo", "config/player.json",
         [](const fs::path& f) {
             fs::remove(f);
             mkfifo(f.c_str(), 0644);
         },
         "not a regular file"},
        {"invalid UTF-8", "strings/en/MainStringTable.json",
         [](const fs::path& f) { WriteText(f, "{\"end_next\": \"\xff\xfe\"}"); }, "valid JSON"},
        {"a count that overflows", "config/locs/tutor_1.json",
         [](const fs::path& f) {
             auto loc = nlohmann::json::parse(ReadText(f));
             // The largest signed 32-bit value: it is valid JSON and fits an int, so only the
             // loader's own limit can refuse it.
             loc["Towers"][0]["StartUnitsCount"] = 2147483647;
             WriteText(f, loc.dump());
         },
         "at most 1000000"},
    };
    for (const auto& c : cases) {
        EngineTests::TempDir home;
        const auto dataEnv = CopyData(home.Path() / "data");
        // Stops a case whose file was renamed in the shipped data; writing to the old name would
        // only add a file beside the real one.
        ASSERT_TRUE(fs::exists(home.Path() / "data" / c.File)) << c.File;
        c.Spoil(home.Path() / "data" / c.File);
        const auto out = WaitTowers(SpawnTowers(ShortRun, home.Path(), {dataEnv}), std::chrono::seconds(60));
        EXPECT_EQ(out.ExitCode, 1) << c.Name << ": " << out.Stderr;
        EXPECT_TRUE(IsOneLine(out.Stderr)) << c.Name << ": " << out.Stderr;
        EXPECT_NE(out.Stderr.find(c.File), std::string::npos) << c.Name << ": " << out.Stderr;
        EXPECT_NE(out.Stderr.find(c.Expected), std::string::npos) << c.Name << ": " << out.Stderr;
    }
}

// An explicitly named folder that does not exist must end the start with code 1, not lead to a run
// on some other data.
TEST(HostileRun, AMissingDataFolderIsOneClearLine) {
    EngineTests::TempDir home;
    const auto out =
        RunTowers(ShortRun, home.Path(), {"QUIB_DATA_DIR=" + (home.Path() / "nowhere").string()});
    EXPECT_EQ(out.ExitCode, 1);
    EXPECT_TRUE(IsOneLine(out.Stderr)) << out.Stderr;
    EXPECT_NE(out.Stderr.find("no data folder"), std::string::npos) << out.Stderr;
}

// The save is well formed and its checksum holds, so the serializer accepts it and the game has to
// repair the values: area 99 becomes 1, level -3 becomes 0 and the NaN balance becomes 0.
TEST(HostileRun, ASavedProgressOutOfRangeIsRepairedAndAForgedVersionStaysOneLine) {
    EngineTests::TempDir home;
    Game::ModelsCtx model;
    // Written to the log as it is, the line break would make the rest look like an entry of its
    // own.
    model.GameVer = "0.0.1\n[00:00:00][error][Saves] forged";
    model.BalanceVer = Game::EBalanceVer::V4Control;
    // Comes before the assignments below, which reach the nested parts through pointers.
    model.FixNulls();
    model.Game->Area->CurrentArea = 99;
    model.Game->Area->UpgradeSpawnTimeLvl = -3;
    model.Game->Tutor->IsCompleted = true;
    model.Game->Currency->Ms = std::numeric_limits<float>::quiet_NaN();
    Encode(home.Path() / "files" / "saves" / "save.qsv", model);
    AcceptPrivacy(home.Path());

    const auto out = RunTowers(RunPastStartup, home.Path(), {CopyData(home.Path() / "data")});
    ASSERT_EQ(out.ExitCode, 0) << out.Stderr;
    const auto saved = Decode(home.Path() / "files" / "saves" / "save.qsv");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Game->Area->CurrentArea, 1); // the last area of the shipped two
    EXPECT_EQ(saved->Game->Area->UpgradeSpawnTimeLvl, 0);
    EXPECT_EQ(saved->Game->Currency->Ms, 0.f);
    const auto log = ReadText(home.Path() / "persistent" / "logs.txt");
    EXPECT_NE(log.find("saved area 99 is not in the data"), std::string::npos) << log;
    EXPECT_NE(log.find("soft currency balance nan is not a number"), std::string::npos) << log;
    // The break must be logged as a backslash and an n. The second check also proves that the
    // version was logged at all; without it the first would pass on a log that never mentions it.
    EXPECT_EQ(log.find("\n[00:00:00][error][Saves] forged"), std::string::npos) << log;
    EXPECT_NE(log.find("0.0.1\\n[00:00:00]"), std::string::npos) << log;
}
