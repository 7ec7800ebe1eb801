/*
 * Runs a table of argument lists through LaunchOptions::Parse, comparing the parsed values for
 * accepted rows and checking the shape of the error text for refused ones.
 */
#include "engine/App/LaunchOptions.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

TEST(LaunchOptions, ParsesTheCommandLine) {
    struct Case {
        std::vector<const char*> Args;
        // When this is false the loop skips the value checks, so the two columns after it are
        // filler in refused rows.
        bool Ok;
        bool Headless;
        // An absent --frames must come back as nullopt and "--frames 0" as 0, so a reader of the
        // options can tell the two apart.
        std::optional<std::uint64_t> Frames;
    };
    const Case cases[] = {
        {{"towers"}, true, false, std::nullopt},
        {{"towers", "--headless"}, true, true, std::nullopt},
        {{"towers", "--headless", "--frames", "600"}, true, true, 600},
        {{"towers", "--frames", "0", "--headless"}, true, true, 0},
        {{"towers", "--frames", "5"}, false, false, std::nullopt},
        {{"towers", "--headless", "--frames"}, false, false, std::nullopt},
        {{"towers", "--headless", "--frames", "-1"}, false, false, std::nullopt},
        {{"towers", "--headless", "--frames", "12x"}, false, false, std::nullopt},
        {{"towers", "--headless", "--frames", ""}, false, false, std::nullopt},
        {{"towers", "--window"}, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto parsed = LaunchOptions::Parse(c.Args, error);
        // Args[0] is the program name, so a failure is labelled with the first real argument.
        const std::string line = c.Args.size() > 1 ? c.Args[1] : "(none)";
        // An ASSERT, because the checks below dereference the optional and must not run when it is
        // empty.
        ASSERT_EQ(parsed.has_value(), c.Ok) << line << " " << error;
        if (!c.Ok) {
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(error.find('\n'), std::string::npos);
            continue;
        }
        EXPECT_EQ(parsed->Headless, c.Headless);
        EXPECT_EQ(parsed->Frames, c.Frames);
    }
}
