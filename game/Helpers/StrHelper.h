#pragma once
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
    // "<color=#RRGGBBAA>str</color>"; channels in 0..1, clamped, to the nearest byte.
    template <class C>
    static std::string UiColor(std::string_view str, const C& color) {
        if constexpr (requires { color.R; })
            return UiColor(str, color.R, color.G, color.B, color.A);
        else
            return UiColor(str, color.r, color.g, color.b, color.a);
    }
    static std::string UiColor(std::string_view str, float r, float g, float b, float a);
    static std::string UiCaps(std::string_view str);
};

} // namespace Game
