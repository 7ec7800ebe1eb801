#pragma once
#include "engine/Random.h"
#include "framework/Common/Error.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace Game {

// List and array helpers: sums, weighted random picks, pops and counts. Random numbers
// come from the engine's global generator (integer ranges exclude the upper bound).
// Using an empty list where an element is needed throws Quib::Error.
class MiscExtensions {
public:
    static float SumAll(std::span<const float> values);

    template <std::ranges::input_range R, class F> static auto SumAll(const R& items, F cbVal) {
        decltype(cbVal(*std::ranges::begin(items))) sum{};
        for (const auto& item : items)
            sum += cbVal(item);
        return sum;
    }

    // Divides every element by the sum of all; a sum of 0 throws.
    static void NormalizeSpread(std::span<float> values);

    // r in [0, sum]; the first index whose running sum exceeds r, else the last index.
    static int GetRandomIdxInWeightedSpread(std::span<const float> weights);

    template <std::ranges::sized_range R, class F>
    static int GetRandomIdxInWeightedSpread(const R& items, F cbWeight) {
        std::vector<float> weights;
        weights.reserve(std::ranges::size(items));
        for (const auto& item : items)
            weights.push_back(static_cast<float>(cbWeight(item)));
        return GetRandomIdxInWeightedSpread(weights);
    }

    template <std::ranges::random_access_range R> static decltype(auto) GetRandom(R&& items) {
        auto count = static_cast<int>(std::ranges::size(items));
        if (count == 0) throw Quib::Error("GetRandom of an empty list");
        return std::ranges::begin(items)[Engine::Random::Range(0, count)];
    }

    template <class T> static T PopFirst(std::vector<T>& list) { return PopAt(list, 0, "PopFirst"); }
    template <class T> static T PopLast(std::vector<T>& list) {
        return PopAt(list, list.size() - 1, "PopLast");
    }
    template <class T> static T PopRandom(std::vector<T>& list) {
        if (list.empty()) throw Quib::Error("PopRandom of an empty list");
        return PopAt(list, static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size()))),
                     "PopRandom");
    }

    template <std::ranges::input_range R, class T> static bool Has(const R& items, const T& item) {
        return std::ranges::find(items, item) != std::ranges::end(items);
    }
    template <std::ranges::input_range R, class T> static bool Contains(const R& items, const T& item) {
        return Has(items, item);
    }
    template <std::ranges::input_range R, class T> static int CountOf(const R& items, const T& val) {
        return static_cast<int>(std::ranges::count(items, val));
    }

    // Appends countOfEach copies of every source element, in random order.
    template <class T>
    static void AddRangeInRandomOrder(std::vector<T>& list, std::span<const T> source, int countOfEach) {
        std::vector<T> work;
        for (const auto& item : source)
            for (int i = 0; i < countOfEach; ++i)
                work.push_back(item);
        while (!work.empty())
            list.push_back(PopRandom(work));
    }

private:
    template <class T> static T PopAt(std::vector<T>& list, std::size_t index, const char* what) {
        if (list.empty()) throw Quib::Error(std::string(what) + " of an empty list");
        T item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
};

} // namespace Game
