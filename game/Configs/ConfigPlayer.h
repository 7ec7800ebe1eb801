#pragma once

namespace Game {

struct ConfigPlayer {
    float MsAtStart = 0.f;
    bool IsStarFromAreaLoc = false;
    int AreaIdIfTutorComplite = 0;
    int LocIdIfTutorComplite = 0;
};

} // namespace Game
