/*
 * Pins the exact text that StrHelper produces for times, two-digit numbers and rich text tags. The
 * clock forms cut fractions of a second, while the single-unit minute and hour forms round halves
 * to even. Percentages and colours have their own rounding, so the tables lean on values at a
 * half.
 */
#include "game/Helpers/StrHelper.h"

#include <gtest/gtest.h>
#include <limits>

using Game::StrHelper;

TEST(HelpersStrHelper, TimeTexts) {
    // Columns are seconds, then the HMS, HM and MS texts. 3725.9 is 1 h, 2 min and 5 s; the MS
    // form has no hours, so it shows 62 minutes. Negative and NaN input reads as zero.
    const std::tuple<float, const char*, const char*, const char*> cases[] = {
        {3725.9f, "01:02:05", "01:02", "62:05"},
        {-5, "00:00:00", "00:00", "00:00"},
        {0, "00:00:00", "00:00", "00:00"},
        {59.99f, "00:00:59", "00:00", "00:59"},
        {360000, "100:00:00", "100:00", "6000:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00:00", "00:00", "00:00"},
    };
    for (const auto& [secs, hms, hm, ms] : cases) {
        EXPECT_EQ(StrHelper::StrTimeHMS(secs), hms) << secs;
        EXPECT_EQ(StrHelper::StrTimeHM(secs), hm) << secs;
        EXPECT_EQ(StrHelper::StrTimeMS(secs), ms) << secs;
    }
    // Huge values stay defined.
    EXPECT_FALSE(StrHelper::StrTimeHMS(std::numeric_limits<float>::max()).empty());
}

TEST(HelpersStrHelper, RoundedHoursAndMinutesGoToEvenOnHalves) {
    // 90, 150 and 210 seconds are 1.5, 2.5 and 3.5 minutes, which go to 2, 2 and 4. -10 rounds to
    // zero and must not print as "-0".
    const std::tuple<float, const char*> mins[] = {{90, "2"}, {150, "2"},  {210, "4"}, {89, "1"},
                                                   {0, "0"},  {-90, "-2"}, {-10, "0"}, {6000, "100"}};
    for (const auto& [secs, text] : mins)
        EXPECT_EQ(StrHelper::StrTimeMins(secs), text) << secs;
    EXPECT_EQ(StrHelper::StrTimeHours(5400), "2");
    // 9000 / 3600 is 2.5, and the even neighbour is 2.
    EXPECT_EQ(StrHelper::StrTimeHours(9000), "2");
    EXPECT_EQ(StrHelper::StrTimeHours(3599), "1");
}

TEST(HelpersStrHelper, TwoDigitNumbers) {
    EXPECT_EQ(StrHelper::IntToTwoDigitStr(5), "05");
    EXPECT_EQ(StrHelper::IntToTwoDigitStr(12), "12");
    EXPECT_EQ(StrHelper::IntToTwoDigitStr(123), "123");
    EXPECT_EQ(StrHelper::IntToTwoDigitStr(0), "00");
    // The minus sign is not counted as one of the two digits.
    EXPECT_EQ(StrHelper::IntToTwoDigitStr(-5), "-05");
    EXPECT_EQ(&StrHelper::IntToTwoDigitStr(5), &StrHelper::IntToTwoDigitStr(5)); // made once
}

TEST(HelpersStrHelper, RichTextWrappers) {
    EXPECT_EQ(StrHelper::UiSizePercent("hi", 0.5f), "<size=50%>hi</size>");
    EXPECT_EQ(StrHelper::UiSizePercent("x", 0.654f), "<size=65%>x</size>");
    EXPECT_EQ(StrHelper::UiSizePercent("x", 0.005f), "<size=1%>x</size>"); // half away from zero
    EXPECT_EQ(StrHelper::UiSizePercent("x", -0.5f), "<size=-50%>x</size>");
    // 0.5 * 255 = 127.5 rounds up to 128, hex 80.
    EXPECT_EQ(StrHelper::UiColor("a", {1.f, 0.5f, 0.f, 1.f}), "<color=#FF8000FF>a</color>");
    // Channels are clamped to 0..1 first: 2 becomes FF and -1 becomes 00. 0.2 * 255 = 51 is hex
    // 33.
    EXPECT_EQ(StrHelper::UiColor("a", {2.f, -1.f, 0.2f, 0.f}), "<color=#FF003300>a</color>");
    EXPECT_EQ(StrHelper::UiCaps("go"), "<allcaps>go</allcaps>");
    EXPECT_TRUE(StrHelper::IsEmpty(""));
    EXPECT_TRUE(StrHelper::IsNotEmpty("a"));
    EXPECT_TRUE(StrHelper::IsNegative(-1));
}
