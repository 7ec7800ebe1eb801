#pragma once
#include <string>

namespace Game {

// Compact number texts with rank letters: 1234 -> "1.2K", 2500000 -> "2.5M".
// Small numbers follow NumberText's rounding.
class StrNumbExtension {
public:
    static std::string StrNumb(float num, int fracCount, bool shrinkZeros);
    static std::string StrNumb(int num, int fracCount, bool shrinkZeros);
    static std::string StrNumbStd(float num);
    static std::string StrNumbStd(int num);
    // About three significant digits: 1.23K, 12.3K, 123K.
    static std::string StrNumbLength3(float num, int maxFracCount);
    static std::string StrNumbLength3(int num, int maxFracCount);

    // Digits of the integer part minus one (0 below 10, 1 below 100, ...); 0 for a value
    // that is not finite.
    static int GetNumberLength(float num);
    static int GetRank(float num);
    // "K", "M", "B", "T", "Q", "S", "N", "U", "D" for 1 to 9, then "A" to "Z" for 10 to 35,
    // "" for 0. Throws std::out_of_range("Number out of range") otherwise.
    static std::string GetCharRank(int rank);
    static int ChangeNumberLength(int num, int targLength);
    static int ShrinkZeros(int num);
    static float Pow(float x, int y);
    static bool IsNegative(float num) { return num < 0; }
    static bool IsLessThan1000(float num) { return num > -1000 && num < 1000; }
};

} // namespace Game
