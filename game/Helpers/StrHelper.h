#pragma once
#include "engine/Render/Color.h"

#include <string>
#include <string_view>

namespace Game {

// Time texts, two-digit numbers and rich-text wrappers.
class StrHelper {
public:
    static bool IsEmpty(std::string_view str) { return str.empty(); }
    static bool IsNotEmpty(std::string_view str) { return !str.empty(); }
    static bool IsNegative(float value) { return value < 0; }

    // "HH:MM:SS"; negative and NaN count as 0, hours are not limited to 99.
    static std::string StrTimeHMS(float rawSecs);
    static std::string StrTimeHM(float rawSecs);
    // "MM:SS" with minutes not limited to 59.
    static std::string StrTimeMS(float rawSecs);
    // secs / 3600 (or / 60) rounded to the nearest whole number, halves to even.
    static std::string StrTimeHours(float secs);
    static std::string StrTimeMins(float secs);

    // At least two digits (05, 12, 123, -05); each text is made once and kept.
    static const std::string& IntToTwoDigitStr(int val);

    // "<size=50%>str</size>" for 0.5: a whole percent, rounded half away from zero.
    static std::string UiSizePercent(std::string_view str, float percent);
    // "<color=#RRGGBBAA>str</color>"; channels clamped to 0..1, to the nearest byte.
    static std::string UiColor(std::string_view str, Engine::Color color);
    static std::string UiCaps(std::string_view str);
};

} // namespace Game
