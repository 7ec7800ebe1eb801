#pragma once

#include "game/Configs/ConfigAreas.h"
#include "game/Configs/ConfigAssets.h"
#include "game/Configs/ConfigBattle.h"
#include "game/Configs/ConfigEffects.h"
#include "game/Configs/ConfigPath.h"
#include "game/Configs/ConfigPlayer.h"

namespace Game {

// Root of the configuration: read-only once loaded. Not copyable, since records point into Assets.
struct ConfigsCtx {
    ConfigAreas Areas;
    ConfigBattle Battle;
    ConfigPath Path;
    ConfigPlayer Player;
    ConfigEffects Effects;

    ConfigAssets Assets;

    ConfigsCtx() = default;
    ConfigsCtx(const ConfigsCtx&) = delete;
    ConfigsCtx& operator=(const ConfigsCtx&) = delete;
};

} // namespace Game
