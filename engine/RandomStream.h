#pragma once
#include <cstdint>
#include <random>

namespace Engine {

// One uniform random stream. Built on mt19937 with our own mapping to ranges, so a
// seed gives the same numbers with every compiler and standard library.
class RandomStream {
public:
    explicit RandomStream(std::uint32_t seed = 5489u) : _gen(seed) {}

    void Seed(std::uint32_t seed) { _gen.seed(seed); }
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min(a, b), max(a, b)], both ends included.
    float Range(float a, float b);
    // Uniform in [a, b); returns a when b <= a.
    int Range(int a, int b);

private:
    std::mt19937 _gen;
};

} // namespace Engine
