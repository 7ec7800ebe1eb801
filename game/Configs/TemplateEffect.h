#pragma once

#include "game/Configs/ConfigValues.h"

#include <string>
#include <vector>

namespace Game {

// One particle emitter of an effect template: a burst that plays once.
struct ParticleBurstDesc {
    int Count = 8;
    float Lifetime = 0.5f; // seconds
    float Speed = 2.f;     // world units per second
    float Size = 0.2f;     // world units
    Color Tint;
};

// Template of a particle effect (tower level up/down, garrison poof).
struct TemplateEffect {
    std::string Id;
    std::vector<ParticleBurstDesc> Particles;
};

} // namespace Game
