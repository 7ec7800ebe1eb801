#pragma once

#include "framework/Services/QuibServiceBase.h"

namespace Game {

class ModelGameStats;

// Read and write access to the statistics record of the progress.
class GameStatsService final : public Quib::QuibServiceBase {
public:
    void AddInGameSecs(float secs);
    void AddOfflineSecs(float secs);
    void ResetSecsInGameFromLocStart();
    void SetPlayerWinInLastBattle(bool isWin);
    void SetTowerOwnerLoc(int count);
    void SetTriesInLoc(int tries);
    void NextStep();
    // Never takes the gathered reward below 0.
    void AddCurrentLocReward(int reward);
    void ResetLocReward();

    int TriesInLoc() const;
    float SecsInGameFromLocStart() const;
    int TowerOwnersOnLoc() const;
    float SecsInRealFromInstall() const;
    float SecsInGameFromInstall() const;
    bool IsPlayerWinOnLastBattle() const;
    int CurrentStepFromFirsts() const;
    int CurrentLocReward() const;
    // Whole minutes, truncated.
    int MinsInGameFromInstall() const;

protected:
    void InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext& services) override;

private:
    ModelGameStats& Model() const;

    ModelGameStats* _model = nullptr;
};

} // namespace Game
