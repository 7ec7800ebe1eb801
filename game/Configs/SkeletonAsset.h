#pragma once

#include "game/Configs/ConfigValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Skeleton data of a unit type: its figure, skins (owner tints) and clips.
struct SkeletonAsset {
    struct Skin {
        std::string Name;
        Color Tint;
    };

    std::string Id;
    int Figure = 0;    // which placeholder figure is drawn
    float Size = 0.6f; // world units
    std::vector<Skin> Skins;
    std::vector<std::string> Clips;

    const Skin* FindSkin(std::string_view name) const {
        for (const auto& s : Skins)
            if (s.Name == name) return &s;
        return nullptr;
    }
    bool HasClip(std::string_view name) const {
        for (const auto& c : Clips)
            if (c == name) return true;
        return false;
    }
};

} // namespace Game
