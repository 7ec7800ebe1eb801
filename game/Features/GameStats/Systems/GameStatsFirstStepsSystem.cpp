/*
 * Walks the player through a fixed list of first steps, reporting the current one when its
 * condition holds in a frame. Run takes the position from the statistics service, asks the
 * predicate at that index, sends the report and moves the position on. A signal for a later step
 * has no effect until its turn comes.
 */
#include "game/Features/GameStats/Systems/GameStatsFirstStepsSystem.h"

#include "game/Helpers/PlayerHelper.h"

namespace Game::Features::GameStats::Systems {

void GameStatsFirstStepsSystem::Init(Quib::IQuibSystemsInitData&) {
    _steps = {EAnalyticFirstSteps::LocStarted,    EAnalyticFirstSteps::PathCreated,
              EAnalyticFirstSteps::TowerCaptured, EAnalyticFirstSteps::LocComplete,
              EAnalyticFirstSteps::UnitUpgraded,  EAnalyticFirstSteps::AreaComplete};
    // Must match _steps in length and order, because one index reads both lists.
    _predicates = {&GameStatsFirstStepsSystem::IsLocStarted,    &GameStatsFirstStepsSystem::IsPathCreated,
                   &GameStatsFirstStepsSystem::IsTowerCaptured, &GameStatsFirstStepsSystem::IsLocComplete,
                   &GameStatsFirstStepsSystem::IsUnitUpgraded,  &GameStatsFirstStepsSystem::IsAreaComplete};
}

void GameStatsFirstStepsSystem::Run() {
    const int i = _gameStatsService->CurrentStepFromFirsts();
    // One step a frame at most, each once; the position is saved with the progress.
    if (i < 0 || i >= static_cast<int>(_steps.size())) return;
    // Nothing is stored on a miss; the same step is asked again next frame.
    if (!(this->*_predicates[static_cast<std::size_t>(i)])()) return;
    _reportCurrentFirstStepCmd.Add().Set(_steps[static_cast<std::size_t>(i)]);
    _gameStatsService->NextStep();
}

bool GameStatsFirstStepsSystem::IsLocStarted() const {
    return !_locSpawnEv.IsEmpty();
}

bool GameStatsFirstStepsSystem::IsPathCreated() const {
    if (_pathCreateEv.IsEmpty()) return false;
    const auto path = _pathCreateEv.GetAny().Path;
    // The signal may name a path that no longer has its component, so this is checked before Get.
    if (!_paths.Has(path)) return false;
    const auto& p = _paths.Get(path);
    return PlayerHelper::IsPlayer(p.PlayerId) || (p.IsCanSpawnA && p.IsCanSpawnB);
}

bool GameStatsFirstStepsSystem::IsTowerCaptured() const {
    return !_towerOwnerChangedEv.IsEmpty() &&
           PlayerHelper::IsPlayer(_towerOwnerChangedEv.GetAny().FromPlayerId);
}

bool GameStatsFirstStepsSystem::IsLocComplete() const {
    return !_humanEndGameEv.IsEmpty() && _humanEndGameEv.GetAny().IsPlayerWin;
}

bool GameStatsFirstStepsSystem::IsUnitUpgraded() const {
    return !_upgradeUnitEv.IsEmpty();
}

bool GameStatsFirstStepsSystem::IsAreaComplete() const {
    return !_areaCompletedEv.IsEmpty();
}

} // namespace Game::Features::GameStats::Systems
