/*
 * Reads and changes the statistics record that belongs to the game's models. InitImpl stores a
 * pointer to the record, and the other methods reach it through Model, which throws if that has
 * not happened yet. The service keeps no copy, so a change is visible to whoever reads the same
 * record.
 */
#include "game/Features/GameStats/Services/GameStatsService.h"

#include "framework/Common/Error.h"
#include "framework/Services/IQuibServicesInitData.h"
#include "game/Contexts/ICtxForServices.h"
#include "game/Models/ModelsCtx.h"

#include <algorithm>

namespace Game {

void GameStatsService::InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext&) {
    auto& ctx = dynamic_cast<ICtxForServices&>(initData);
    auto& models = ctx.Models();
    if (!models.Stats) throw Quib::Error("GameStatsService needs the models completed (FixNulls)");
    // Borrowed from the models, which must keep this record alive as long as the service is used.
    _model = models.Stats.get();
}

ModelGameStats& GameStatsService::Model() const {
    if (_model == nullptr) throw Quib::Error("GameStatsService is used before it is initialised");
    return *_model;
}

// Played time counts as real time too: 10 played seconds and then 50 offline ones leave 10 in game
// and 60 in real time since install.
void GameStatsService::AddInGameSecs(float secs) {
    auto& m = Model();
    m.SecsInGameFromInstall += secs;
    m.SecsInGameFromLocStart += secs;
    m.SecsInRealFromInstall += secs;
}

void GameStatsService::AddOfflineSecs(float secs) {
    Model().SecsInRealFromInstall += secs;
}
void GameStatsService::ResetSecsInGameFromLocStart() {
    Model().SecsInGameFromLocStart = 0.f;
}
void GameStatsService::SetPlayerWinInLastBattle(bool isWin) {
    Model().IsPlayerWinLastBattle = isWin;
}
void GameStatsService::SetTowerOwnerLoc(int count) {
    Model().TowersOwnersOnLoc = count;
}
void GameStatsService::SetTriesInLoc(int tries) {
    Model().TriesInLoc = tries;
}
void GameStatsService::NextStep() {
    ++Model().CurrentStepFromFirsts;
}

void GameStatsService::AddCurrentLocReward(int reward) {
    auto& m = Model();
    // A negative reward is allowed but stops at 0: 5 gathered and a change of -8 give 0, not -3.
    m.CurrentLocReward = std::max(0, m.CurrentLocReward + reward);
}

void GameStatsService::ResetLocReward() {
    Model().CurrentLocReward = 0;
}

int GameStatsService::TriesInLoc() const {
    return Model().TriesInLoc;
}
float GameStatsService::SecsInGameFromLocStart() const {
    return Model().SecsInGameFromLocStart;
}
int GameStatsService::TowerOwnersOnLoc() const {
    return Model().TowersOwnersOnLoc;
}
float GameStatsService::SecsInRealFromInstall() const {
    return Model().SecsInRealFromInstall;
}
float GameStatsService::SecsInGameFromInstall() const {
    return Model().SecsInGameFromInstall;
}
bool GameStatsService::IsPlayerWinOnLastBattle() const {
    return Model().IsPlayerWinLastBattle;
}
int GameStatsService::CurrentStepFromFirsts() const {
    return Model().CurrentStepFromFirsts;
}
int GameStatsService::CurrentLocReward() const {
    return Model().CurrentLocReward;
}

int GameStatsService::MinsInGameFromInstall() const {
    // The cast drops the fraction, so 119 seconds are 1 minute.
    return static_cast<int>(Model().SecsInGameFromInstall / 60.f);
}

} // namespace Game
