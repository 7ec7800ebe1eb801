/*
 * Turns battle signals and reward commands into changes of the statistics record. Run handles the
 * battle's end first, then a tower's new owner, the battle start, the reward changes and last the
 * reward reset. That order decides what remains when several arrive in one frame, and the results
 * are kept by the statistics service, not here.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Events/BattleEndEv.h"
#include "game/Features/Battle/Events/BattleStartEv.h"
#include "game/Features/GameStats/Commands/ChangeLocRewardCmd.h"
#include "game/Features/GameStats/Commands/ResetLocRewardCmd.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Upgrades/Events/UpgradeSpawnTimeEv.h"
#include "game/Features/Upgrades/Events/UpgradeUnitEv.h"

namespace Game::Features::GameStats::Systems {

// The battle statistics: captured towers, last result, location reward.
class GameStatsSystems final : public Quib::IQuibSystem,
                               public Quib::IQuibInitSystem,
                               public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_locSpawnEv, _battleStartEv, _battleEndEv, _upgradeSpawnTimeEv, _upgradeUnitEv,
          _towerOwnerChangedEv, _resetLocRewardCmd, _changeLocRewardCmd, _humanEndGameEv, _towers,
          _locService, _gameStatsService);
    }
    // Nothing to prepare, since the counters live in the service's record.
    void Init(Quib::IQuibSystemsInitData&) override {}
    // Tries grow at each battle start and return to 0 on a win: two losses and a win count 1, 2,
    // 3, then 0.
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalRead<Features::Battle::Events::BattleStartEv> _battleStartEv;
    Quib::IQuibSignalRead<Features::Battle::Events::BattleEndEv> _battleEndEv;
    Quib::IQuibSignalRead<Features::Upgrades::Events::UpgradeSpawnTimeEv> _upgradeSpawnTimeEv;
    Quib::IQuibSignalRead<Features::Upgrades::Events::UpgradeUnitEv> _upgradeUnitEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerOwnerChangedEv> _towerOwnerChangedEv;
    // Applied after the changes: with 10 gathered, changes of 5 and 3 and a reset in one frame
    // leave 0.
    Quib::IQuibSignalRead<Features::GameStats::Commands::ResetLocRewardCmd> _resetLocRewardCmd;
    Quib::IQuibSignalRead<Features::GameStats::Commands::ChangeLocRewardCmd> _changeLocRewardCmd;
    Quib::IQuibNfSignalRead<Features::Human::Events::HumanEndGameEv> _humanEndGameEv;
    // Tells who owns the captured tower now; a tower without this component is not counted.
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    LocService* _locService = nullptr;
    GameStatsService* _gameStatsService = nullptr;
};

} // namespace Game::Features::GameStats::Systems
