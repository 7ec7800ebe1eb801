#include "game/Configs/ConfigTowerBase.h"

#include "game/Configs/ConfigAreaSpritesList.h"
#include "game/Configs/ConfigTowerSpritesList.h"

#include <stdexcept>

namespace Game {

namespace {

template <class V> const auto& At(const V& v, int i, const char* what) {
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        throw std::out_of_range(std::string(what) + " index " + std::to_string(i) + " out of range");
    return v[static_cast<std::size_t>(i)];
}

} // namespace

std::span<const SpriteAsset* const> ConfigTowerBase::GetListTypeToSprite(int playerId, int type) const {
    if (TowersSpritesList == nullptr) throw std::out_of_range("tower " + Id + " has no sprite list");
    const auto& levels =
        At(At(TowersSpritesList->PlayerIdToTypes(), playerId, "player id").TypeToLevels, type, "unit type")
            .LevelToSprites;
    return {levels.data(), levels.size()};
}

const SpriteAsset* ConfigTowerBase::GetAreaFloorSprite(int currentArea, int type, int level) const {
    if (_areaFloorSpriteList == nullptr) throw std::out_of_range("tower " + Id + " has no floor list");
    const auto& types = At(_areaFloorSpriteList->AreaToTypes(), currentArea, "area").TypeToLevels;
    return At(At(types, type, "unit type").LevelToSprites, level, "level");
}

} // namespace Game
