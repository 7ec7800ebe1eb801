#pragma once

#include <string>

namespace Game {

struct SpriteAsset;

// Template of a bullet view.
struct TemplateBullet {
    std::string Id;
    const SpriteAsset* Sprite = nullptr;
};

} // namespace Game
