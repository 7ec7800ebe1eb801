#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibNfSignalWrite.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Events/BattleEndEv.h"
#include "game/Features/Battle/Events/BattleStartEv.h"
#include "game/Features/Enemy/Services/EnemyService.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Events/PathCreateEv.h"
#include "game/Features/Path/Events/PathRemoveEv.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerTurretComp.h"
#include "game/Features/Towers/Events/TowerLevelChangeEv.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Tutorial/Events/TutorDestroyObstacleCmd.h"
#include "game/Features/Tutorial/Services/TutorService.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/Features/Units/Events/UnitToUnitResolveEv.h"
#include "game/Features/Upgrades/Events/UpgradeUnitEv.h"
#include "game/UI/FooterPanel/Events/FooterOpenPanelEv.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenHideCmd.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"

namespace Game::Features::Tutorial::Systems {

// The tutorial's steps over the two tutorial battles.
class TutorialSystem final : public Quib::IQuibSystem,
                             public Quib::IQuibInitSystem,
                             public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_locSpawnEv, _battleStartEv, _battleEndEv, _pathCreateEv, _pathRemoveEv, _towerOwnerChangedEv,
          _towerLevelChangeEv, _towerUnitsCountChangedEv, _footerOpenPanelEv, _upgradeUnitEv,
          _unitToUnitResolveEv, _tutorDestroyObstacleCmd, _humanEndGameEv, _screenHideCmd, _screenShowCmd,
          _units, _towers, _towerTurrets, _paths, _towerFilter, _towerTurretFilter, _pathFilter,
          _enemyService, _tutorService, _locService);
    }
    void Init(Quib::IQuibSystemsInitData&) override {}
    void Run() override {}

private:
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalRead<Features::Battle::Events::BattleStartEv> _battleStartEv;
    Quib::IQuibSignalRead<Features::Battle::Events::BattleEndEv> _battleEndEv;
    Quib::IQuibSignalRead<Features::Path::Events::PathCreateEv> _pathCreateEv;
    Quib::IQuibSignalRead<Features::Path::Events::PathRemoveEv> _pathRemoveEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerOwnerChangedEv> _towerOwnerChangedEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerLevelChangeEv> _towerLevelChangeEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerUnitsCountChangedEv> _towerUnitsCountChangedEv;
    Quib::IQuibSignalRead<UI::FooterPanel::Events::FooterOpenPanelEv> _footerOpenPanelEv;
    Quib::IQuibSignalRead<Features::Upgrades::Events::UpgradeUnitEv> _upgradeUnitEv;
    Quib::IQuibSignalRead<Features::Units::Events::UnitToUnitResolveEv> _unitToUnitResolveEv;
    Quib::IQuibSignalWrite<Features::Tutorial::Events::TutorDestroyObstacleCmd> _tutorDestroyObstacleCmd;
    Quib::IQuibNfSignalRead<Features::Human::Events::HumanEndGameEv> _humanEndGameEv;
    Quib::IQuibNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenHideCmd> _screenHideCmd;
    Quib::IQuibNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenShowCmd> _screenShowCmd;
    Quib::IQuibCompFull<Features::Units::Components::UnitComp> _units;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Towers::Components::TowerTurretComp> _towerTurrets;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towerFilter;
    Quib::QuibFilter<Features::Towers::Components::TowerTurretComp> _towerTurretFilter;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    EnemyService* _enemyService = nullptr;
    TutorService* _tutorService = nullptr;
    LocService* _locService = nullptr;
};

} // namespace Game::Features::Tutorial::Systems
