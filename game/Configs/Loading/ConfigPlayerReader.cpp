#include "game/Configs/Loading/ConfigPlayerReader.h"

#include "game/Configs/Loading/ReadChecks.h"

namespace Game {

void ConfigPlayerReader::Read(const JsonNode& n, ConfigPlayer& p) {
    n.ExpectObject({"MsAtStart", "IsStarFromAreaLoc", "AreaIdIfTutorComplite", "LocIdIfTutorComplite"});
    p.MsAtStart = n.Float("MsAtStart");
    ExpectNonNegative(n.Field("MsAtStart"), p.MsAtStart);
    p.IsStarFromAreaLoc = n.Bool("IsStarFromAreaLoc");
    p.AreaIdIfTutorComplite = n.Int("AreaIdIfTutorComplite");
    p.LocIdIfTutorComplite = n.Int("LocIdIfTutorComplite");
}

} // namespace Game
