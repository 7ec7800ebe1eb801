/*
 * Declares the system that listens to signals of several features and passes them on to analytics.
 * It writes no signals itself, so gameplay does not depend on it. The framework fills the members
 * named in Fields, Init adds the manager, and Run then uses both.
 */
#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Analytics/Events/ReportCurrentFirstStepCmd.h"
#include "game/Features/Battle/Events/BattleStartEv.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Upgrades/Events/UpgradeSpawnTimeEv.h"
#include "game/Features/Upgrades/Events/UpgradeUnitEv.h"

namespace Game::Globals::Analytics {
class AnalyticsManager;
}

namespace Game::Features::Analytics::Systems {

// Reports milestones, battles and purchases to analytics.
class AnalyticSystem final : public Quib::IQuibSystem,
                             public Quib::IQuibInitSystem,
                             public Quib::IQuibRunSystem {
public:
    // Hands the signal readers and services to the visitor for injection. A new reader or service
    // member must be added here as well, or it stays unconnected; _analytics is left out because
    // Init sets it from the context.
    void Fields(Quib::FieldVisitor& f) override {
        f(_reportCurrentFirstStepCmd, _battleStartEv, _upgradeSpawnTimeEv, _upgradeUnitEv, _humanEndGameEv,
          _locService, _gameStatsService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Analytics::Events::ReportCurrentFirstStepCmd> _reportCurrentFirstStepCmd;
    Quib::IQuibSignalRead<Features::Battle::Events::BattleStartEv> _battleStartEv;
    Quib::IQuibSignalRead<Features::Upgrades::Events::UpgradeSpawnTimeEv> _upgradeSpawnTimeEv;
    Quib::IQuibSignalRead<Features::Upgrades::Events::UpgradeUnitEv> _upgradeUnitEv;
    Quib::IQuibNfSignalRead<Features::Human::Events::HumanEndGameEv> _humanEndGameEv;
    // Injected, not owned; Run dereferences it when a battle starts, so it must be set before
    // then.
    LocService* _locService = nullptr;
    GameStatsService* _gameStatsService = nullptr;
    Globals::Analytics::AnalyticsManager* _analytics = nullptr; // none: nothing is reported
};

} // namespace Game::Features::Analytics::Systems
