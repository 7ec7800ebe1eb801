/*
 * Pins the short number texts of StrNumbExtension and the digit helpers beside them. Values under
 * a thousand are printed with rounding, while larger ones are scaled by powers of a thousand, cut
 * to the wanted digits and given a rank letter. The two branches treat digits differently, so the
 * tables hold cases on both sides of the limit. NaN and the infinities have fixed texts of their
 * own.
 */
#include "game/Helpers/StrNumbExtension.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using Game::StrNumbExtension;

namespace {

struct NumbCase {
    float Num;
    // The most digits allowed after the point.
    int FracCount;
    // When true, zeros at the end of the fraction are dropped: 1000 gives "1K" instead of "1.0K".
    bool ShrinkZeros;
    const char* Text;
};

} // namespace

TEST(HelpersStrNumb, CompactTexts) {
    // The branch is chosen before rounding, so 999.95 stays small and becomes "1000", not "1K". A
    // negative value that rounds to zero loses its sign, as -0.04 does. 4398046511104 is 2 to the
    // power 42, which a float holds exactly; it is cut to 4.39T, where rounding would give 4.40T.
    const NumbCase cases[] = {
        {1234, 1, true, "1.2K"},
        {1200, 1, true, "1.2K"},
        {1000, 1, true, "1K"},
        {1000, 1, false, "1.0K"},
        {1050, 2, true, "1.05K"},
        {2500000, 1, true, "2.5M"},
        {-1500, 1, true, "-1.5K"},
        {999.95f, 1, true, "1000"}, // small branch, rounded by the pattern
        {999.95f, 1, false, "1000.0"},
        {12.345f, 2, false, "12.35"},
        {12.3f, 2, true, "12.3"},
        {7.25f, 1, true, "7.3"}, // halves away from zero
        {-0.04f, 1, true, "0"},
        {42.6f, 0, true, "43"},
        {1234567, 0, true, "1M"},
        {3.0e9f, 1, true, "3B"},
        {1999, 1, true, "1.9K"}, // the rank form cuts digits, it does not round
        {4398046511104.f, 2, true, "4.39T"},
        {std::numeric_limits<float>::quiet_NaN(), 1, true, "nan"},
        {std::numeric_limits<float>::infinity(), 1, true, "p-inf"},
        {-std::numeric_limits<float>::infinity(), 1, true, "n-inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrNumbExtension::StrNumb(c.Num, c.FracCount, c.ShrinkZeros), c.Text)
            << c.Num << " " << c.FracCount << " " << c.ShrinkZeros;
}

TEST(HelpersStrNumb, IntegersBelowAThousandArePlain) {
    // Integers under a thousand get no fraction, even with two digits asked for and zeros kept.
    EXPECT_EQ(StrNumbExtension::StrNumb(999, 2, false), "999");
    EXPECT_EQ(StrNumbExtension::StrNumb(-999, 1, true), "-999");
    EXPECT_EQ(StrNumbExtension::StrNumb(1234, 1, true), "1.2K");
    EXPECT_EQ(StrNumbExtension::StrNumbStd(-12), "-12");
    EXPECT_EQ(StrNumbExtension::StrNumbStd(2500000), "2.5M");
    // One digit after the point, with the half rounded away from zero.
    EXPECT_EQ(StrNumbExtension::StrNumbStd(0.25f), "0.3");
}

TEST(HelpersStrNumb, Length3KeepsAboutThreeDigits) {
    // The digits before the point use up the allowance: 1.23K, 12.3K, 123K. The second column is
    // only an upper limit, so 1234 with 1 stays at 1.2K. Below a thousand the last digit is
    // rounded: 56.78 gives 56.8 and 567.8 gives 568.
    const std::tuple<float, int, const char*> cases[] = {
        {1234, 2, "1.23K"}, {12345, 2, "12.3K"}, {123456, 2, "123K"}, {1234, 1, "1.2K"},
        {1234, 0, "1K"},    {5.678f, 0, "6"},    {5.678f, 1, "5.7"},  {5.678f, 2, "5.68"},
        {56.78f, 0, "57"},  {56.78f, 2, "56.8"}, {567.8f, 2, "568"},  {-5.5f, 1, "-5.5"},
    };
    for (const auto& [num, frac, text] : cases)
        EXPECT_EQ(StrNumbExtension::StrNumbLength3(num, frac), text) << num;
    EXPECT_EQ(StrNumbExtension::StrNumbLength3(-999, 2), "-999");
    EXPECT_EQ(StrNumbExtension::StrNumbLength3(12345, 2), "12.3K");
    // Infinity used to loop for ever while its length was counted.
    EXPECT_EQ(StrNumbExtension::StrNumbLength3(std::numeric_limits<float>::infinity(), 2), "p-inf");
}

TEST(HelpersStrNumb, LengthsRanksAndLetters) {
    // The length is one less than the count of whole digits, so 0 and 9.9 both give 0 and 1000
    // gives 3. A negative number gives 0 here.
    const std::pair<float, int> lengths[] = {{0, 0},    {9.9f, 0}, {10, 1},    {99, 1},   {100, 2}, {999, 2},
                                             {1000, 3}, {9999, 3}, {10000, 4}, {1e6f, 6}, {-50, 0}};
    for (auto [num, length] : lengths)
        EXPECT_EQ(StrNumbExtension::GetNumberLength(num), length) << num;
    EXPECT_EQ(StrNumbExtension::GetNumberLength(std::numeric_limits<float>::infinity()), 0);
    // The rank is how many times a thousand goes into the value: 2.5e6 is 2.5 * 1000 * 1000, so 2.
    EXPECT_EQ(StrNumbExtension::GetRank(999), 0);
    EXPECT_EQ(StrNumbExtension::GetRank(1000), 1);
    EXPECT_EQ(StrNumbExtension::GetRank(2.5e6f), 2);

    // The index is the rank. Rank 0 has no letter, and rank 10 starts again at A, which puts Z at
    // 35, the last valid rank.
    const char* letters[] = {"", "K", "M", "B", "T", "Q", "S", "N", "U", "D", "A"};
    for (int rank = 0; rank <= 10; ++rank)
        EXPECT_EQ(StrNumbExtension::GetCharRank(rank), letters[rank]);
    EXPECT_EQ(StrNumbExtension::GetCharRank(35), "Z");
    EXPECT_THROW(StrNumbExtension::GetCharRank(36), std::out_of_range);
    // EXPECT_THROW checks only the type, so the message needs a catch of its own.
    try {
        StrNumbExtension::GetCharRank(36);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Number out of range");
    }
}

TEST(HelpersStrNumb, DigitHelpers) {
    // Keeps that many leading digits: 234 cut to 2 is 23. Asking for more than there are changes
    // nothing.
    EXPECT_EQ(StrNumbExtension::ChangeNumberLength(234, 1), 2);
    EXPECT_EQ(StrNumbExtension::ChangeNumberLength(234, 2), 23);
    EXPECT_EQ(StrNumbExtension::ChangeNumberLength(234, 5), 234);
    EXPECT_EQ(StrNumbExtension::ChangeNumberLength(0, 2), 0);
    EXPECT_EQ(StrNumbExtension::ChangeNumberLength(234, 0), 0);
    EXPECT_EQ(StrNumbExtension::ShrinkZeros(120), 12);
    EXPECT_EQ(StrNumbExtension::ShrinkZeros(1000), 1);
    // Zero has to come back as it is; dividing by ten while the last digit is zero would never end
    // on it.
    EXPECT_EQ(StrNumbExtension::ShrinkZeros(0), 0);
    EXPECT_EQ(StrNumbExtension::Pow(1000, 2), 1e6f);
    EXPECT_EQ(StrNumbExtension::Pow(2, 10), 1024);
    EXPECT_EQ(StrNumbExtension::Pow(5, 0), 1);
    // A negative exponent gives 1, the same as exponent 0, not a reciprocal.
    EXPECT_EQ(StrNumbExtension::Pow(5, -3), 1);
    EXPECT_TRUE(StrNumbExtension::IsLessThan1000(-999.9f));
    EXPECT_FALSE(StrNumbExtension::IsLessThan1000(1000));
    EXPECT_TRUE(StrNumbExtension::IsNegative(-0.1f));
}
