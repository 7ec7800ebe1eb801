/*
 * Compares whole minutes of play with a threshold each frame and reports when it is reached. Init
 * needs the injected stats service to set the first threshold.
 */
#include "game/Features/Analytics/Systems/AnalyticsTimeSystem.h"

#include "game/Contexts/ICtxForSystems.h"
#include "game/Globals/Analytics/AnalyticsManager.h"

namespace Game::Features::Analytics::Systems {

void AnalyticsTimeSystem::Init(Quib::IQuibSystemsInitData& initData) {
    _analytics = dynamic_cast<ICtxForSystems&>(initData).AnalyticsManager();
    // The minute already running at start is never reported.
    _nextMinute = _gameStatsService->MinsInGameFromInstall() + 1;
}

void AnalyticsTimeSystem::Run() {
    const int m = _gameStatsService->MinsInGameFromInstall();
    if (m < _nextMinute) return;
    if (_analytics) _analytics->LogTimePassed(m);
    // Moves on even without a manager. With 5 due and 7 reached, 7 is reported and 8 is due next.
    _nextMinute = m + 1;
}

} // namespace Game::Features::Analytics::Systems
