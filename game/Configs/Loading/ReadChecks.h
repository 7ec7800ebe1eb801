#pragma once

#include "game/Configs/ConfigAssets.h"
#include "game/Configs/Loading/JsonNode.h"

#include <array>
#include <cstddef>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Checks shared by the readers of the authored records. Each failure throws the DataError of
// the node it was given, so the message names the file and the JSON path.

// An id that names a file of its own (an area, a location, a layout).
std::string FileId(const JsonNode& node);

void ExpectPositive(const JsonNode& node, float value);
void ExpectNonNegative(const JsonNode& node, float value);
// Counts, prices and strengths are added up while the game runs (garrisons, rewards): a bound far
// above any authored value keeps that arithmetic from overflowing.
inline constexpr int MaxAuthoredCount = 1'000'000;

// 0 or more (above 0 when positive), at most MaxAuthoredCount.
void ExpectCount(const JsonNode& node, int value, bool positive);
void ExpectAtMostMaxCount(const JsonNode& node, int value);
// Prices and strengths of the upgrade tables, where 999 reads as "no next level".
void ExpectAuthoredAmount(const JsonNode& node, int value, bool positive);

std::vector<int> ReadIntArray(const JsonNode& n);
std::vector<float> ReadFloatArray(const JsonNode& n);

// The asset an id names in one of the asset tables.
template <class T>
const T* Ref(const ConfigAssets::ById<T>& table, const JsonNode& node, std::string_view what) {
    const auto id = node.AsString();
    const auto it = table.find(id);
    if (it == table.end()) node.Fail(fmt::format("the id of {} (no \"{}\")", what, id));
    return it->second.get();
}

// An enumeration member by its name; the values follow the order of `names`.
template <class E, std::size_t N>
E EnumFrom(const JsonNode& node, const std::array<std::string_view, N>& names) {
    const auto name = node.AsString();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    std::string list;
    for (const auto n : names)
        list += (list.empty() ? "" : ", ") + std::string(n);
    node.Fail("one of " + list + ", found \"" + name + "\"");
}

} // namespace Game
