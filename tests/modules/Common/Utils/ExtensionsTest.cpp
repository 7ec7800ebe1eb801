/*
 * Pins down the string helpers that shorten addresses, type names and messages.
 */
#include "modules/Common/Utils/Extensions.h"

#include "modules/Common/Web/WebErrors.h"

#include <gtest/gtest.h>

using KestroModules::Common::Utils::Extensions;

TEST(Extensions, GetEndPoint) {
    EXPECT_EQ(Extensions::GetEndPoint("https://h.example/api/check_tester"), "check_tester");
    EXPECT_EQ(Extensions::GetEndPoint("https://h.example/api/"), "");
    EXPECT_EQ(Extensions::GetEndPoint("no-slash"), "no-slash");
}

TEST(Extensions, GetShortType) {
    EXPECT_EQ(Extensions::GetShortType("System.Threading.Tasks.TaskCanceledException"),
              "TaskCanceledException");
    EXPECT_EQ(Extensions::GetShortType(KestroModules::Common::Web::TransferError("x")), "TransferError");
    EXPECT_EQ(Extensions::GetShortType("Plain"), "Plain");
}

TEST(Extensions, Utf8PrefixNeverSplitsASequence) {
    EXPECT_EQ(Extensions::Utf8Prefix("abc", 2), "ab");
    // The limit counts characters, not bytes: a, é and € are 3 characters in 6 bytes.
    EXPECT_EQ(Extensions::Utf8Prefix("aé€b", 3), "aé€");
    EXPECT_EQ(Extensions::Utf8Prefix("é", 5), "é");
    EXPECT_EQ(Extensions::Utf8Prefix("", 5), "");
}

TEST(Extensions, ForLogEscapesAndCaps) {
    EXPECT_EQ(Extensions::ForLog("a\nb\tc\x01"), "a\\nb\\tc\\x01");
    EXPECT_EQ(Extensions::ForLog("abcdef", 4), "abcd...");
    // Here the cap counts bytes: 3 would cut é (C3 A9) in half, so the whole character goes and
    // "ab" remains.
    EXPECT_EQ(Extensions::ForLog("ab\xC3\xA9", 3), "ab...");
}
