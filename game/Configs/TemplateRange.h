#pragma once

#include <string>

namespace Game {

struct SpriteAsset;

// Template of a turret's range view: a sprite one world unit across, scaled to 2 x range.
struct TemplateRange {
    std::string Id;
    const SpriteAsset* Sprite = nullptr;
};

} // namespace Game
