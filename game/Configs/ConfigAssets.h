#pragma once

#include "game/Configs/ConfigAreaSpritesList.h"
#include "game/Configs/ConfigPlayerUnit.h"
#include "game/Configs/ConfigTowerBase.h"
#include "game/Configs/ConfigTowerSpritesList.h"
#include "game/Configs/LocLayout.h"
#include "game/Configs/SkeletonAsset.h"
#include "game/Configs/SpriteAsset.h"
#include "game/Configs/TemplateBullet.h"
#include "game/Configs/TemplateEffect.h"
#include "game/Configs/TemplateRange.h"
#include "game/Configs/TemplateUnit.h"

#include <map>
#include <memory>
#include <string>

namespace Game {

// Owner of every separately authored record that others reference by id. Records sit behind
// unique_ptr, so the pointers handed out stay valid for the life of the configuration.
struct ConfigAssets {
    template <class T> using ById = std::map<std::string, std::unique_ptr<T>, std::less<>>;

    ById<SpriteAsset> Sprites;
    ById<ConfigTowerSpritesList> TowerSpriteLists;
    ById<ConfigAreaSpritesList> AreaSpriteLists;
    ById<ConfigTowerBase> Towers;
    ById<ConfigPlayerUnit> PlayerUnits;
    ById<LocLayout> Layouts;
    ById<TemplateUnit> Units;
    ById<TemplateBullet> Bullets;
    ById<TemplateRange> Ranges;
    ById<TemplateEffect> Effects;
    ById<SkeletonAsset> Skeletons;
};

} // namespace Game
