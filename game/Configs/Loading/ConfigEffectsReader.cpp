#include "game/Configs/Loading/ConfigEffectsReader.h"

#include "game/Configs/Loading/ReadChecks.h"

namespace Game {

void ConfigEffectsReader::Read(const JsonNode& n, const ConfigAssets& assets, ConfigEffects& e) {
    n.ExpectObject({"UpTowerPS", "DownTowerPS", "PoofTowerPS"});
    e.UpTowerPS = Ref(assets.Effects, n.Field("UpTowerPS"), "an effect template");
    e.DownTowerPS = Ref(assets.Effects, n.Field("DownTowerPS"), "an effect template");
    e.PoofTowerPS = Ref(assets.Effects, n.Field("PoofTowerPS"), "an effect template");
}

} // namespace Game
