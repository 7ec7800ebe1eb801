/*
 * Declares a funnel driven by one saved index into two parallel lists, the steps and the
 * conditions that reach them. Init fills both lists, and Run compares the index with their length,
 * so it does nothing until Init has run or once the last step is done. The conditions look at the
 * signals present in the current frame and change nothing themselves.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Analytics/Events/ReportCurrentFirstStepCmd.h"
#include "game/Features/EndGameScreen/Events/AreaCompletedEv.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Events/PathCreateEv.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Upgrades/Events/UpgradeUnitEv.h"
#include "game/Globals/EAnalyticFirstSteps.h"

#include <vector>

namespace Game::Features::GameStats::Systems {

// The first-steps funnel: one milestone at a time, each reported once.
class GameStatsFirstStepsSystem final : public Quib::IQuibSystem,
                                        public Quib::IQuibInitSystem,
                                        public Quib::IQuibRunSystem {
public:
    // The lists are left out because Init builds them; the rest is handed to the visitor.
    void Fields(Quib::FieldVisitor& f) override {
        f(_locSpawnEv, _pathCreateEv, _towerOwnerChangedEv, _areaCompletedEv, _upgradeUnitEv,
          _reportCurrentFirstStepCmd, _humanEndGameEv, _paths, _gameStatsService);
    }
    void Init(Quib::IQuibSystemsInitData&) override;
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalRead<Features::Path::Events::PathCreateEv> _pathCreateEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerOwnerChangedEv> _towerOwnerChangedEv;
    Quib::IQuibSignalRead<Features::EndGameScreen::Events::AreaCompletedEv> _areaCompletedEv;
    Quib::IQuibSignalRead<Features::Upgrades::Events::UpgradeUnitEv> _upgradeUnitEv;
    Quib::IQuibSignalWrite<Features::Analytics::Events::ReportCurrentFirstStepCmd> _reportCurrentFirstStepCmd;
    Quib::IQuibNfSignalRead<Features::Human::Events::HumanEndGameEv> _humanEndGameEv;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    // Holds the funnel position, so this system keeps no progress of its own.
    GameStatsService* _gameStatsService = nullptr;

    // The funnel in reporting order, each step with what reaches it in a frame.
    using Predicate = bool (GameStatsFirstStepsSystem::*)() const;
    // The saved position is an index into this list: inserting or reordering steps changes what an
    // existing save waits for. With six steps, position 6 means the funnel is finished.
    std::vector<EAnalyticFirstSteps> _steps;
    // Called through this->* at the index used for _steps, so a new step needs an entry in both.
    std::vector<Predicate> _predicates;

    bool IsLocStarted() const;
    bool IsPathCreated() const;
    bool IsTowerCaptured() const;
    bool IsLocComplete() const;
    bool IsUnitUpgraded() const;
    bool IsAreaComplete() const;
};

} // namespace Game::Features::GameStats::Systems
