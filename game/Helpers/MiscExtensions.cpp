/*
 * Sums, normalises and draws from lists of float weights.
 */
#include "game/Helpers/MiscExtensions.h"

namespace Game {

float MiscExtensions::SumAll(std::span<const float> values) {
    float sum = 0;
    for (float v : values)
        sum += v;
    return sum;
}

void MiscExtensions::NormalizeSpread(std::span<float> values) {
    float sum = SumAll(values);
    // Checked before the first write, so a throw leaves the values as they were.
    if (sum == 0) throw Quib::Error("NormalizeSpread over a sum of 0");
    for (float& v : values)
        v /= sum;
}

int MiscExtensions::GetRandomIdxInWeightedSpread(std::span<const float> weights) {
    if (weights.empty()) throw Quib::Error("GetRandomIdxInWeightedSpread of an empty list");
    float r = Engine::Random::Range(0.f, SumAll(weights));
    float running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // For weights 1 and 3, r = 0.5 picks index 0 and r = 1 picks index 1. Only r equal to the
        // whole sum falls through to the last index.
        if (running > r) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

} // namespace Game
