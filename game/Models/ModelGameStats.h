#pragma once

namespace Game {

class ModelGameStats {
public:
    float SecsInGameFromInstall = 0;
    float SecsInGameFromLocStart = 0;
    float SecsInRealFromInstall = 0;
    int TowersOwnersOnLoc = 0;
    int TriesInLoc = 0;
    bool IsPlayerWinLastBattle = false;
    int MinutesInGame = 0; // kept for the file layout; nothing uses it
    int CurrentStepFromFirsts = 0;
    int CurrentLocReward = 0;

    void FixNulls() {}

    template <class Archive> void serialize(Archive& ar);
};

} // namespace Game
