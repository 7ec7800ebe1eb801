#pragma once
#include "engine/RandomStream.h"

#include <cstdint>

namespace Engine {

// The game's one global generator, which the simulation draws from in a fixed order,
// and a separate stream for presentation (tweens, effects) so that views never
// shift the simulation's draws.
class Random {
public:
    static void Seed(std::uint32_t seed);
    static float Value();
    static float Range(float a, float b);
    static int Range(int a, int b);

    static RandomStream& Global();
    static RandomStream& Presentation();
};

} // namespace Engine
