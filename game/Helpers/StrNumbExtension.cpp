/*
 * Turns numbers into short texts: values between -1000 and 1000 go to NumberText, larger ones are
 * split into a whole part, a fraction and a rank letter. The integer overloads print up to three
 * digits exactly and otherwise convert to float and share that path. GetNumberLength picks the
 * rank and Pow gives its unit. The fraction of a ranked number is cut, not rounded, so 1999 with
 * one place gives 1.9K.
 */
#include "game/Helpers/StrNumbExtension.h"

#include "game/Helpers/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace Game {
namespace {

constexpr std::array<std::string_view, 10> RankLetters{"", "K", "M", "B", "T", "Q", "S", "N", "U", "D"};

bool IsPlainInt(int num) {
    return num >= -999 && num <= 999;
}

} // namespace

std::string StrNumbExtension::StrNumb(float num, int fracCount, bool shrinkZeros) {
    if (std::isnan(num)) return "nan";
    if (std::isinf(num)) return num > 0 ? "p-inf" : "n-inf";
    if (IsLessThan1000(num)) {
        if (fracCount == 1) return NumberText::Fixed(num, shrinkZeros ? 0 : 1, 1);
        if (fracCount == 2) return NumberText::Fixed(num, shrinkZeros ? 0 : 2, 2);
        return NumberText::Fixed(num, 0, 0);
    }

    std::string text;
    text.reserve(6);
    // The sign is written first because GetNumberLength measures positive values only.
    if (num < 0) {
        text += '-';
        num = -num;
    }
    int rank = GetNumberLength(num) / 3;
    float unit = Pow(1000, rank);
    auto d = static_cast<int>(num / unit);
    text += std::to_string(d);
    if (fracCount > 0) {
        // The fraction in thousandths of the unit: 1234 gives d = 1 and e = 234, of which one
        // place keeps the 2.
        auto e = static_cast<int>((num - unit * static_cast<float>(d)) / Pow(1000, rank - 1));
        if (e > 9) {
            text += '.';
            // Below 100 thousandths the first place is a zero that the integer would lose, and it
            // uses up one place: 1050 with two places gives 1.05K.
            if (e <= 99) {
                text += '0';
                --fracCount;
            }
            int n = e;
            // Here e is above 9, so the division stops before it reaches 0.
            if (shrinkZeros && e % 10 == 0) {
                do
                    n /= 10;
                while (n % 10 == 0);
            }
            n = ChangeNumberLength(n, fracCount);
            if (n != 0) text += std::to_string(n);
        } else if (!shrinkZeros) {
            text += '.';
            text.append(static_cast<std::size_t>(fracCount), '0');
        }
    }
    text += GetCharRank(rank);
    return text;
}

std::string StrNumbExtension::StrNumb(int num, int fracCount, bool shrinkZeros) {
    if (IsPlainInt(num)) return std::to_string(num);
    return StrNumb(static_cast<float>(num), fracCount, shrinkZeros);
}

std::string StrNumbExtension::StrNumbStd(float num) {
    return StrNumb(num, 1, true);
}

std::string StrNumbExtension::StrNumbStd(int num) {
    if (IsPlainInt(num)) return std::to_string(num);
    return StrNumb(num, 1, true);
}

std::string StrNumbExtension::StrNumbLength3(float num, int maxFracCount) {
    if (num > -10 && num < 10) return NumberText::Fixed(num, 0, std::clamp(maxFracCount, 0, 2));
    if (num > -100 && num < 100) return NumberText::Fixed(num, 0, maxFracCount <= 0 ? 0 : 1);
    if (num > -1000 && num < 1000) return NumberText::Fixed(num, 0, 0);
    // Whole digits and places add up to three: length 3 (1234) gives f = 2, length 4 gives 1,
    // length 5 gives 0.
    int f = 2 - GetNumberLength(std::fabs(num)) % 3;
    return StrNumb(num, std::min(f, maxFracCount), true);
}

std::string StrNumbExtension::StrNumbLength3(int num, int maxFracCount) {
    if (IsPlainInt(num)) return std::to_string(num);
    return StrNumbLength3(static_cast<float>(num), maxFracCount);
}

int StrNumbExtension::GetNumberLength(float num) {
    // Dividing infinity never ends.
    if (!std::isfinite(num)) return 0;
    int length = 0;
    while (num >= 100) {
        num /= 100;
        length += 2;
    }
    if (num >= 10) ++length;
    return length;
}

int StrNumbExtension::GetRank(float num) {
    return GetNumberLength(num) / 3;
}

std::string StrNumbExtension::GetCharRank(int rank) {
    if (rank >= 0 && rank < static_cast<int>(RankLetters.size()))
        return std::string(RankLetters[static_cast<std::size_t>(rank)]);
    if (rank >= 10 && rank <= 35) return std::string(1, static_cast<char>('A' + (rank - 10)));
    throw std::out_of_range("Number out of range");
}

// Keeps the leading digits and does not pad: 234 cut to 1 is 2, while 5 with a target of 3 stays
// 5.
int StrNumbExtension::ChangeNumberLength(int num, int targLength) {
    if (num == 0 || targLength <= 0) return 0;
    int digits = 0;
    for (int rest = num; rest != 0; rest /= 10)
        ++digits;
    for (; digits > targLength; --digits)
        num /= 10;
    return num;
}

int StrNumbExtension::ShrinkZeros(int num) {
    // Zero divides by 10 for ever, so it leaves before the loop.
    if (num == 0) return 0;
    while (num % 10 == 0)
        num /= 10;
    return num;
}

// Squares x once for each bit of y, so y = 5 multiplies x by its fourth power; y of 0 or less
// gives 1.
float StrNumbExtension::Pow(float x, int y) {
    float result = 1;
    while (y > 0) {
        if (y & 1) result *= x;
        x *= x;
        y >>= 1;
    }
    return result;
}

} // namespace Game
