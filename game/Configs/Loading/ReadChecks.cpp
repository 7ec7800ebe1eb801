/*
 * Checks values already taken from JSON and throws through the node they came from, so a failing
 * call does not return to the reader. The amount checks build on one another: sign first, then the
 * shared upper bound, then the reserved value. The array functions only collect elements and leave
 * rules about length or range to the caller.
 */
#include "game/Configs/Loading/ReadChecks.h"

#include <algorithm>

namespace Game {
namespace {

// 999 means "no next level" to the upgrade services, so it must never be authored.
constexpr int NoNextLevel = 999;

// The character list leaves out '.', '/' and '\', so an id such as "../x" cannot lead a file
// lookup out of its folder.
bool IsSafeId(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

} // namespace

std::string FileId(const JsonNode& node) {
    auto id = node.AsString();
    if (!IsSafeId(id)) node.Fail("an id made of letters, digits, '_' or '-' (at most 64)");
    return id;
}

void ExpectPositive(const JsonNode& node, float value) {
    // Written as a negation so that NaN, which compares false with everything, fails too.
    if (!(value > 0.f)) node.Fail("a number above 0");
}

void ExpectNonNegative(const JsonNode& node, float value) {
    if (value < 0.f) node.Fail("a number of 0 or more");
}

void ExpectCount(const JsonNode& node, int value, bool positive) {
    if (positive ? value <= 0 : value < 0)
        node.Fail(positive ? "an integer above 0" : "an integer of 0 or more");
    ExpectAtMostMaxCount(node, value);
}

void ExpectAtMostMaxCount(const JsonNode& node, int value) {
    if (value > MaxAuthoredCount) node.Fail(fmt::format("an integer of at most {}", MaxAuthoredCount));
}

void ExpectAuthoredAmount(const JsonNode& node, int value, bool positive) {
    if (positive ? value <= 0 : value < 0)
        node.Fail(positive ? "an integer above 0" : "an integer of 0 or more");
    ExpectAtMostMaxCount(node, value);
    // 999 lies well inside the count range, so it needs its own test: 998 and 1000 pass.
    if (value == NoNextLevel) node.Fail("a value other than 999, which means \"no next level\"");
}

std::vector<int> ReadIntArray(const JsonNode& n) {
    std::vector<int> out;
    const auto size = n.ArraySize();
    for (std::size_t i = 0; i < size; ++i)
        out.push_back(n.At(i).AsInt());
    return out;
}

std::vector<float> ReadFloatArray(const JsonNode& n) {
    std::vector<float> out;
    const auto size = n.ArraySize();
    for (std::size_t i = 0; i < size; ++i)
        out.push_back(n.At(i).AsFloat());
    return out;
}

} // namespace Game
