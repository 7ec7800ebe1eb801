#pragma once

#include <string>
#include <vector>

namespace Game {

struct SpriteAsset;

// Tower floor sprites, indexed [area index][unit type][tower level].
class ConfigAreaSpritesList {
public:
    struct AreaFloorSpritesDesc {
        std::vector<const SpriteAsset*> LevelToSprites;
    };
    struct AreaTypePair {
        std::vector<AreaFloorSpritesDesc> TypeToLevels;
    };

    std::string Id;

    const std::vector<AreaTypePair>& AreaToTypes() const { return _areaToTypes; }
    std::vector<AreaTypePair>& EditAreaToTypes() { return _areaToTypes; }

private:
    std::vector<AreaTypePair> _areaToTypes;
};

} // namespace Game
