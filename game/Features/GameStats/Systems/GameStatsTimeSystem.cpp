#include "game/Features/GameStats/Systems/GameStatsTimeSystem.h"

#include "engine/Time.h"

namespace Game::Features::GameStats::Systems {

void GameStatsTimeSystem::Run() {
    // Game time: a frozen time scale adds nothing.
    _gameStatsService->AddInGameSecs(Engine::Time::Delta());
    if (!_locSpawnEv.IsEmpty()) _gameStatsService->ResetSecsInGameFromLocStart();
}

} // namespace Game::Features::GameStats::Systems
