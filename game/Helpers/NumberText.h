#pragma once
#include <string>

namespace Game {

// Locale-independent decimal text of a float, as the patterns "0", "0.#", "0.0", "0.##",
// "0.00", "#0", "#0.#" and "##0" give it. Rounding, chosen to match the platform the game
// came from: the float is first taken to 7 significant digits (correctly rounded), then
// rounded half away from zero at the last shown digit; 0.25 with one digit gives 0.3,
// 2.5 with none gives 3. A result that shows as zero has no minus sign.
class NumberText {
public:
    // At least minFrac and at most maxFrac fraction digits (trailing zeros beyond minFrac
    // removed); value is multiplied by 10^pow10Shift first, exactly, on its decimal digits.
    static std::string Fixed(float value, int minFrac, int maxFrac, int pow10Shift = 0);
};

} // namespace Game
