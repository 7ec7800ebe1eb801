/*
 * Translates gameplay signals into calls on the analytics manager. Init fetches the manager from
 * the root context, and each Run takes at most one signal of each kind and forwards its values.
 */
#include "game/Features/Analytics/Systems/AnalyticSystem.h"

#include "game/Contexts/ICtxForSystems.h"
#include "game/Globals/Analytics/AnalyticsManager.h"

namespace Game::Features::Analytics::Systems {

void AnalyticSystem::Init(Quib::IQuibSystemsInitData& initData) {
    // The reference cast throws std::bad_cast if the init data is not an ICtxForSystems.
    _analytics = dynamic_cast<ICtxForSystems&>(initData).AnalyticsManager();
}

void AnalyticSystem::Run() {
    if (!_analytics) return;
    if (!_reportCurrentFirstStepCmd.IsEmpty())
        _analytics->ReportStepFromFirsts(_reportCurrentFirstStepCmd.GetAny().AnalyticsStep);
    // Area and location come from LocService as they stand now, not from the event; the reports
    // below use the ids their events carry.
    if (!_battleStartEv.IsEmpty())
        _analytics->LogStartPlayLoc(_locService->CurrentArea(), _locService->CurrentLoc());
    if (!_humanEndGameEv.IsEmpty()) {
        const auto& ev = _humanEndGameEv.GetAny();
        _analytics->ReportLocResult(ev.AreaId, ev.LocId, ev.TriesOnLoc, ev.IsPlayerWin,
                                    ev.SecsInGameFromLocStart, ev.CapturedTowersCount);
    }
    if (!_upgradeSpawnTimeEv.IsEmpty()) {
        const auto& ev = _upgradeSpawnTimeEv.GetAny();
        _analytics->LogSpawnTimeUpgradePurchased(ev.AreaId, ev.LocId, ev.UpgradeN, ev.Price);
    }
    if (!_upgradeUnitEv.IsEmpty()) {
        const auto& ev = _upgradeUnitEv.GetAny();
        _analytics->LogUnitUpgradePurchased(ev.AreaId, ev.LocId, ev.UpgradeN, ev.Price, ev.UnitType);
    }
}

} // namespace Game::Features::Analytics::Systems
