/*
 * Builds UI text: clock strings, rounded hours and minutes, and rich-text tags around a string.
 * The clock methods cut the time to whole seconds first and pad each part through TwoDigits, while
 * the hour and minute totals go through RoundHalfEven.
 */
#include "game/Helpers/StrHelper.h"

#include "game/Helpers/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <unordered_map>

namespace Game {
namespace {

// Whole seconds of a time value; negative and NaN are 0, and huge values are capped so
// the arithmetic below stays defined.
std::int64_t WholeSecs(float rawSecs) {
    // NaN fails the comparison too and so becomes 0.
    double s = rawSecs > 0 ? static_cast<double>(rawSecs) : 0.0;
    return static_cast<std::int64_t>(std::min(s, 9.0e15));
}

std::string TwoDigits(std::int64_t value) {
    // Values in int range use the cached texts; larger ones are formatted afresh.
    if (value >= INT32_MIN && value <= INT32_MAX) return StrHelper::IntToTwoDigitStr(static_cast<int>(value));
    return fmt::format("{:02}", value);
}

// Nearest whole number, halves to the even neighbour, never "-0".
std::string RoundHalfEven(float value) {
    if (!std::isfinite(value)) return NumberText::Fixed(value, 0, 0);
    double v = value;
    double r = std::floor(v);
    double diff = v - r;
    // 2.5 stays at 2 and 3.5 goes to 4. Adding 0.0 below turns a negative zero into a plain one.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    return fmt::format("{:.0f}", r + 0.0);
}

} // namespace

std::string StrHelper::StrTimeHMS(float rawSecs) {
    auto whole = WholeSecs(rawSecs);
    // 3725.9 seconds give "01:02:05"; hours do not wrap at 24.
    return TwoDigits(whole / 3600) + ":" + TwoDigits(whole % 3600 / 60) + ":" + TwoDigits(whole % 60);
}

std::string StrHelper::StrTimeHM(float rawSecs) {
    auto whole = WholeSecs(rawSecs);
    return TwoDigits(whole / 3600) + ":" + TwoDigits(whole % 3600 / 60);
}

std::string StrHelper::StrTimeMS(float rawSecs) {
    auto whole = WholeSecs(rawSecs);
    // Minutes run past 59: 3725 seconds give "62:05".
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

std::string StrHelper::StrTimeHours(float secs) {
    return RoundHalfEven(secs / 3600.f);
}

std::string StrHelper::StrTimeMins(float secs) {
    return RoundHalfEven(secs / 60.f);
}

const std::string& StrHelper::IntToTwoDigitStr(int val) {
    static std::unordered_map<int, std::string> texts;
    auto found = texts.find(val);
    if (found != texts.end()) return found->second;
    // The sign is written separately so that -5 gives "-05"; widening first lets the smallest int
    // be negated without overflow.
    auto text = val < 0 ? fmt::format("-{:02}", -static_cast<std::int64_t>(val)) : fmt::format("{:02}", val);
    // Entries are never erased and map references survive rehashing, so the returned reference
    // stays valid.
    return texts.emplace(val, std::move(text)).first->second;
}

std::string StrHelper::UiSizePercent(std::string_view str, float percent) {
    // The shift by 2 turns the fraction into a percentage: 0.75 gives 75.
    return fmt::format("<size={}%>{}</size>", NumberText::Fixed(percent, 0, 0, 2), str);
}

std::string StrHelper::UiColor(std::string_view str, Engine::Color color) {
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", color.R8(), color.G8(), color.B8(),
                       color.A8(), str);
}

std::string StrHelper::UiCaps(std::string_view str) {
    return fmt::format("<allcaps>{}</allcaps>", str);
}

} // namespace Game
