/*
 * Writes reports to a file in a temporary directory and reads them back as one JSON object per
 * line. The file is read while the reporter still exists, so a report must be readable by the time
 * RecordNonFatal returns.
 */
#include "engine/Sdk/DesktopCrashReporter.h"
#include "tests/engine/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>

namespace {

TEST(DesktopCrashReporter, ANonFatalReportCarriesTheKeysAndTheLatestBreadcrumbs) {
    EngineTests::TempDir dir;
    const auto file = dir.Path() / "crash_reports.jsonl";
    Engine::DesktopCrashReporter r(file);
    r.SetCustomKey("game_lang", "en");
    for (int i = 0; i < 30; ++i)
        r.Breadcrumb("[Info][Game] line " + std::to_string(i));
    // The quotes and the line break must be escaped, or the report would not parse from a single
    // line.
    r.RecordNonFatal("[Saves] disk \"full\"\n");
    r.RecordNonFatal("second");
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const auto report = nlohmann::json::parse(line);
    EXPECT_EQ(report["message"], "[Saves] disk \"full\"\n");
    EXPECT_EQ(report["keys"]["game_lang"], "en");
    ASSERT_EQ(report["breadcrumbs"].size(), Engine::DesktopCrashReporter::MAX_BREADCRUMBS);
    // Numbers run from 0 to 29; ending on 29 shows that the newest lines are the ones kept.
    EXPECT_EQ(report["breadcrumbs"].back(), "[Info][Game] line 29");
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(nlohmann::json::parse(line)["message"], "second");
}

TEST(DesktopCrashReporter, NeverOpensAFifo) {
    EngineTests::TempDir dir;
    const auto file = dir.Path() / "crash_reports.jsonl";
    // Opening a pipe for writing normally waits for a reader, and there is none here, so an
    // attempt to open it would hang the test.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    Engine::DesktopCrashReporter r(file);
    r.RecordNonFatal("would block"); // returns: nothing is opened
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

} // namespace
