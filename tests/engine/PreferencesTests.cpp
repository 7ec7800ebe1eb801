/*
 * Checks the key-value store kept in a JSON file, in a temporary folder and with the log captured.
 * Most tests write through one Preferences object and read through another on the same path, which
 * proves that a set reaches the disk at once and not just memory. The others prepare the path by
 * hand, with damaged text, a folder, a FIFO or a blocked parent, and expect defaults plus a
 * limited number of warnings instead of a failure.
 */
#include "engine/Preferences.h"
#include "tests/engine/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <sys/stat.h>

using namespace Engine;
using EngineTests::LogCapture;
using EngineTests::TempDir;

namespace {

// Reads the raw bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole content. The folder must exist already, and a failed write is not reported.
void WriteFile(const std::filesystem::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

} // namespace

class PreferencesTest : public ::testing::Test {
protected:
    TempDir dir;
    LogCapture log;
    // Built from dir, so it has to stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path file = dir.Path() / "prefs.json";
};

// The inner block destroys the first object, so the values below can come only from the file. The
// smallest int and 0.1f must come back exactly, hence EXPECT_EQ on the float.
TEST_F(PreferencesTest, ValuesSurviveAReopenWithTheirTypes) {
    {
        Preferences p(file);
        p.SetInt("SaveFileCreated", 1);
        p.SetInt("big", std::numeric_limits<int>::min());
        p.SetFloat("volume", 0.1f);
        p.SetString("kestro_modules_country", "in");
        p.SetString("empty", "");
    }
    Preferences p(file);
    EXPECT_EQ(p.GetInt("SaveFileCreated"), 1);
    EXPECT_EQ(p.GetInt("big"), std::numeric_limits<int>::min());
    EXPECT_EQ(p.GetFloat("volume"), 0.1f);
    EXPECT_EQ(p.GetString("kestro_modules_country"), "in");
    EXPECT_TRUE(p.HasKey("empty"));
    // A stored empty string is a value, so the default is not used.
    EXPECT_EQ(p.GetString("empty", "def"), "");
    EXPECT_EQ(log.Lines.size(), 0u);
}

// Types are not converted on reading: key i holds the int 3, yet GetFloat gives the default and
// not 3.0.
TEST_F(PreferencesTest, MissingKeysAndOtherTypesGiveTheDefault) {
    Preferences p(file);
    p.SetInt("i", 3);
    p.SetFloat("f", 2.5f);
    p.SetString("s", "text");
    EXPECT_FALSE(p.HasKey("none"));
    EXPECT_EQ(p.GetInt("none", -1), -1);
    EXPECT_EQ(p.GetInt("f", -1), -1);
    EXPECT_EQ(p.GetInt("s", -1), -1);
    EXPECT_EQ(p.GetFloat("i", -1), -1);
    EXPECT_EQ(p.GetFloat("s", -1), -1);
    EXPECT_EQ(p.GetString("i", "d"), "d");
    EXPECT_EQ(p.GetString("f", "d"), "d");
    p.SetString("i", "now text"); // a set replaces the type too
    EXPECT_EQ(p.GetString("i"), "now text");
    EXPECT_EQ(p.GetInt("i", 7), 7);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        Preferences p(file);
        p.SetInt("a", 1);
        p.SetInt("b", 2);
        p.DeleteKey("a");
        // Deleting an unknown key does nothing and must not disturb the others.
        p.DeleteKey("never there");
    }
    {
        Preferences p(file);
        EXPECT_FALSE(p.HasKey("a"));
        EXPECT_EQ(p.GetInt("b"), 2);
        p.DeleteAll();
    }
    Preferences p(file);
    EXPECT_FALSE(p.HasKey("b"));
}

// A hard link keeps the old file's data reachable after a rename puts a new file under the name,
// so the link must still show the old text while the path shows the new.
TEST_F(PreferencesTest, EverySetReplacesTheFileByRename) {
    Preferences p(file);
    p.SetInt("a", 1);
    // A second name for the old file: an in-place write would change it too.
    const auto oldLink = dir.Path() / "old-link";
    std::filesystem::create_hard_link(file, oldLink);
    const std::string before = ReadFile(oldLink);
    p.SetInt("a", 2);
    EXPECT_EQ(ReadFile(oldLink), before);
    EXPECT_NE(ReadFile(file), before);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file))["a"], 2);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.json.tmp")) << entry.path();
}

TEST_F(PreferencesTest, StaleTemporaryFileFromACrashIsIgnoredAndLeftAlone) {
    WriteFile(file, R"({"kept": 5})");
    WriteFile(dir.Path() / "prefs.json.tmp", "{\"half\": ");
    Preferences p(file);
    EXPECT_EQ(p.GetInt("kept"), 5);
    p.SetInt("more", 1);
    // Opened while p is still alive, so the set must already have been written.
    EXPECT_EQ(Preferences(file).GetInt("kept"), 5);
    // Every write takes a fresh temporary name, so nothing standing there is written through.
    EXPECT_EQ(ReadFile(dir.Path() / "prefs.json.tmp"), "{\"half\": ");
    EXPECT_EQ(log.Lines.size(), 0u);
}

TEST_F(PreferencesTest, CorruptOrUnreadableFilesAreReportedOnceAndTreatedAsEmpty) {
    // A cut-off object, valid JSON that is not an object (an array and a number), an empty file,
    // and bytes that are not UTF-8.
    const std::string_view cases[] = {"{\"a\": 1", "[1, 2]", "42", "", "\xff\xfe garbage"};
    for (std::string_view text : cases) {
        WriteFile(file, text);
        log.Lines.clear();
        Preferences p(file);
        EXPECT_FALSE(p.HasKey("a")) << text;
        EXPECT_EQ(p.GetInt("a", 9), 9) << text;
        p.SetInt("b", 1);
        p.SetInt("c", 2);
        // The single warning covers the load and both sets: the bad file is reported on opening,
        // and the sets then replace it quietly.
        EXPECT_EQ(log.Count(ELogType::Warning), 1u) << text;
        EXPECT_EQ(Preferences(file).GetInt("c"), 2) << text; // the next start reads a good file
    }
    std::filesystem::remove(file);
    std::filesystem::create_directory(file); // a folder where the file should be: unreadable
    log.Lines.clear();
    Preferences p(file);
    EXPECT_FALSE(p.HasKey("c"));
    EXPECT_EQ(log.Count(ELogType::Warning), 1u);
}

TEST_F(PreferencesTest, WriteFailuresKeepValuesInMemoryAndReportOnce) {
    WriteFile(dir.Path() / "not-a-folder", "x");
    // The parent is a regular file, so the folder cannot be created and both sets fail to write.
    // The values stay readable, and the second failure adds no warning.
    Preferences p(dir.Path() / "not-a-folder" / "prefs.json");
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    EXPECT_EQ(p.GetInt("a"), 1);
    EXPECT_EQ(p.GetInt("b"), 2);
    EXPECT_EQ(log.Count(ELogType::Warning), 1u);
}

TEST_F(PreferencesTest, CreatesMissingFoldersOnWrite) {
    const auto nested = dir.Path() / "a" / "b" / "prefs.json";
    Preferences(nested).SetInt("x", 1);
    EXPECT_EQ(Preferences(nested).GetInt("x"), 1);
}

// A refused set leaves the old value in place, or the key absent. Unlike failed writes, each
// refusal is logged, so two sets give two warnings.
TEST_F(PreferencesTest, NonFiniteFloatsAreRefused) {
    Preferences p(file);
    p.SetFloat("f", 1.5f);
    p.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    p.SetFloat("g", std::numeric_limits<float>::infinity());
    EXPECT_EQ(p.GetFloat("f"), 1.5f);
    EXPECT_FALSE(p.HasKey("g"));
    EXPECT_EQ(log.Count(ELogType::Warning), 2u);
}

// 99999999999 is beyond the int limit of 2147483647, and 1e300 is beyond the largest float, about
// 3.4e38. Neither may be wrapped, clamped or turned into infinity.
TEST_F(PreferencesTest, OutOfRangeNumbersInAHandEditedFileGiveTheDefault) {
    WriteFile(file, R"({"huge": 99999999999, "neg": -99999999999, "wide": 1e300})");
    Preferences p(file);
    EXPECT_EQ(p.GetInt("huge", -1), -1);
    EXPECT_EQ(p.GetInt("neg", -1), -1);
    EXPECT_EQ(p.GetFloat("wide", -1), -1);
}

// The byte 0xff never occurs in UTF-8. What replaces it is left open; memory and file just have to
// agree, so a value does not change at the next start.
TEST_F(PreferencesTest, InvalidUtf8StringsAreStoredAsTheyWillReadBack) {
    Preferences p(file);
    p.SetString("s", "ok\xff");
    const std::string inMemory = p.GetString("s");
    EXPECT_EQ(Preferences(file).GetString("s"), inMemory);
    EXPECT_EQ(inMemory.substr(0, 2), "ok");
}

TEST_F(PreferencesTest, NestedValuesAreReportedOnceAndDroppedSoTheFileStaysAFlatTable) {
    // Deep enough to overflow a recursive writer, and a nesting that would grow on every save.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    WriteFile(file, R"({"kept": 3, "deep": )" + deep + R"(, "obj": {"a": {"b": 1}}})");
    {
        Preferences p(file);
        EXPECT_EQ(p.GetInt("kept"), 3);
        EXPECT_FALSE(p.HasKey("deep"));
        EXPECT_FALSE(p.HasKey("obj"));
        ASSERT_EQ(log.Lines.size(), 1u);
        EXPECT_EQ(log.Lines[0].Type, ELogType::Warning);
        p.SetInt("more", 1);
    }
    // The set rewrote the file from the flat values alone, so both nested entries are gone and the
    // next open has nothing to report.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(file)), nlohmann::json::parse(R"({"kept": 3, "more": 1})"));
    log.Lines.clear();
    Preferences again(file);
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(PreferencesTest, AFifoAtItsPlaceIsReportedNotWaitedFor) {
    // Opening a FIFO for reading normally waits until someone opens it for writing, and here
    // nobody does.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    Preferences fifo(file); // would block for ever in a blocking open
    EXPECT_FALSE(fifo.HasKey("a"));
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].Message.find("not a regular file"), std::string::npos) << log.Lines[0].Message;
}
