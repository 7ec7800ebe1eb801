/*
 * Checks, with a table of inputs, that OutsideText::Escape makes control characters visible and
 * shortens long text.
 */
#include "engine/OutsideText.h"

#include <gtest/gtest.h>

using Engine::OutsideText;

TEST(OutsideText, ControlCharactersAreEscapedAndTheLengthCapped) {
    // The row with a NUL inside passes its length, 9, because a string made from the bare literal
    // would end at the NUL.
    const struct {
        std::string In;
        // Limits the text that is kept, not the result: "abcdefgh" with 4 gives "abcd...(8
        // bytes)", which also tells the original size.
        std::size_t Max;
        std::string Out;
    } cases[] = {
        {"1.2.3", 64, "1.2.3"},
        {"1.0\n[00:00:00][error] forged", 64, "1.0\\n[00:00:00][error] forged"},
        {"a\rb\tc", 64, "a\\rb\\tc"},
        {std::string("nul\0bell\a", 9) + "\x7f", 64, "nul\\x00bell\\x07\\x7f"},
        {"abcdefgh", 4, "abcd...(8 bytes)"},
        {"", 4, ""},
        {"caf\xc3\xa9", 64, "caf\xc3\xa9"}, // UTF-8 passes as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutsideText::Escape(c.In, c.Max), c.Out) << c.In;
}
