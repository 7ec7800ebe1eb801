#pragma once

#include <span>
#include <string>

namespace Game {

class ConfigAreaSpritesList;
class ConfigTowerSpritesList;
struct SpriteAsset;

// A tower kind of the authored data: a producing tower or a turret.
class ConfigTowerBase {
public:
    virtual ~ConfigTowerBase() = default;

    std::string Id;
    const ConfigTowerSpritesList* TowersSpritesList = nullptr;
    const ConfigAreaSpritesList* _areaFloorSpriteList = nullptr;
    std::string TowerPrefab; // tower view template; nothing reads it

    // Body sprites by level for an owner and unit type. Indices are checked: bad content throws.
    std::span<const SpriteAsset* const> GetListTypeToSprite(int playerId, int type) const;
    const SpriteAsset* GetAreaFloorSprite(int currentArea, int type, int level) const;

protected:
    ConfigTowerBase() = default;
};

} // namespace Game
