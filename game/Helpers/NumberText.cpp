/*
 * Formats a float by working on its decimal digits as text: it splits the number into digits and
 * exponent, cuts and rounds the digit string, then puts the decimal point back.
 */
#include "game/Helpers/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Game {

std::string NumberText::Fixed(float value, int minFrac, int maxFrac, int pow10Shift) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (maxFrac < 0) maxFrac = 0;
    if (minFrac > maxFrac) minFrac = maxFrac;
    bool negative = std::signbit(value);

    // Seven significant digits: "d.dddddde±XX".
    char buffer[32];
    // The sign is kept apart in `negative`, so the text starts with a digit and the point is at
    // index 1.
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 6);
    std::string text(buffer, ec == std::errc{} ? end : buffer);
    auto ePos = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    // Shifting the exponent multiplies by a power of ten without any float rounding.
    int exponent = std::atoi(text.c_str() + ePos + 1) + pow10Shift;

    // Keep the digits whose place is at least 10^-maxFrac, then round on the next one.
    int keep = exponent + 1 + maxFrac;
    std::string kept;
    bool roundUp = false;
    if (keep <= 0) {
        // At keep == 0 the first digit is the rounding digit: 0.6 with no fraction digits becomes
        // "1". Below that the value is too small to round up.
        roundUp = keep == 0 && digits[0] >= '5';
    } else if (keep >= static_cast<int>(digits.size())) {
        // Places beyond the seven digits are filled with zeros: 12345678 gives "12345680".
        kept = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
    } else {
        kept = digits.substr(0, static_cast<std::size_t>(keep));
        roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    }
    if (roundUp) {
        // Carries through trailing nines: 9.96 with one digit keeps "99", becomes "100" and reads
        // as 10.0 before trimming.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
            ++kept[static_cast<std::size_t>(i)];
        else
            kept.insert(kept.begin(), '1');
    }

    // kept is the value times 10^maxFrac, as an integer.
    if (static_cast<int>(kept.size()) < maxFrac + 1)
        kept.insert(0, static_cast<std::size_t>(maxFrac + 1) - kept.size(), '0');
    // The padding above leaves at least one whole digit, so this cannot wrap below zero.
    auto intLength = kept.size() - static_cast<std::size_t>(maxFrac);
    std::string whole = kept.substr(0, intLength);
    std::string frac = kept.substr(intLength);
    auto firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0')
        frac.pop_back();

    bool isZero = whole == "0" && frac.find_first_not_of('0') == std::string::npos;
    std::string result = negative && !isZero ? "-" : "";
    result += whole;
    if (!frac.empty()) result += "." + frac;
    return result;
}

} // namespace Game
