#pragma once

#include <string>
#include <vector>

namespace Game {

struct SpriteAsset;

// Tower body sprites, indexed [player id][unit type][tower level].
class ConfigTowerSpritesList {
public:
    struct TowerSpritesDesc {
        std::vector<const SpriteAsset*> LevelToSprites;
    };
    struct PlayerTypePair {
        std::vector<TowerSpritesDesc> TypeToLevels;
    };

    std::string Id;

    const std::vector<PlayerTypePair>& PlayerIdToTypes() const { return _playerIdToTypes; }
    std::vector<PlayerTypePair>& EditPlayerIdToTypes() { return _playerIdToTypes; }

private:
    std::vector<PlayerTypePair> _playerIdToTypes;
};

} // namespace Game
