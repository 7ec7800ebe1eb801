#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Game {

// Death clip of a unit view; the member's name is the clip's name.
enum class EDeathAnimType { die = 0, die1 = 1, die2 = 2, die3 = 3, die4 = 4 };

inline constexpr std::array<std::string_view, 5> DeathAnimNames{"die", "die1", "die2", "die3", "die4"};

// Template of a unit view (the unit prefab of a producing tower).
struct TemplateUnit {
    std::string Id;
    EDeathAnimType DeathAnimType = EDeathAnimType::die;
    float FadeDuration = 1.f; // seconds of the death fade
    float Scale = 1.f;        // local scale of the copy
};

} // namespace Game
