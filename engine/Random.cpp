/*
 * Forwards the static calls to one global stream. Both streams are created on first use, each with
 * its own seed from random_device.
 */
#include "engine/Random.h"

namespace Engine {

RandomStream& Random::Global() {
    static RandomStream stream{std::random_device{}()};
    return stream;
}

RandomStream& Random::Presentation() {
    static RandomStream stream{std::random_device{}()};
    return stream;
}

void Random::Seed(std::uint32_t seed) {
    // Presentation() keeps its own state, so a seed repeats the global draws alone.
    Global().Seed(seed);
}
float Random::Value() {
    return Global().Value();
}
float Random::Range(float a, float b) {
    return Global().Range(a, b);
}
int Random::Range(int a, int b) {
    return Global().Range(a, b);
}

} // namespace Engine
