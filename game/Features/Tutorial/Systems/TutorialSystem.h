/*
 * Declares a state machine driven by tables of member functions: _currentStep and _currentSubStep
 * mark the position, and each step hands its own list of sub-steps to the shared HandleSubSteps.
 * Input comes from signals, component pools and filters that Fields passes to the framework's
 * visitor. Output leaves as written commands, scene objects switched on or off, and hints, which
 * go by key through TutorHints and may be answered later. The tables and plain pointers start
 * empty or null, so they have to be filled before a step can run.
 */
#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/ObjectHandle.h"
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
#include "game/Features/Tutorial/TutorHints.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/Features/Units/Events/UnitToUnitResolveEv.h"
#include "game/Features/Upgrades/Events/UpgradeUnitEv.h"
#include "game/UI/FooterPanel/Events/FooterOpenPanelEv.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenHideCmd.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"

#include <array>
#include <string_view>
#include <vector>

namespace Game {
// Forward declarations are enough here, because the members and return types below use these types
// only through pointers.
struct ConfigBattle;
}
namespace Game::UI::GamePlay {
class UiGameplayScreen;
}
namespace Game::World {
class WorldCtx;
class WorldTower;
namespace Tutor {
class WorldTutor;
}
} // namespace Game::World

namespace Game::Features::Tutorial::Systems {

// Leads a new player through the two tutorial battles: steps made of sub-steps, each a condition on
// the frame's signals that, once it holds, shows what comes next (a finger demonstration, a hint,
// hidden towers, the enemy held back). At most one sub-step completes per frame. Runs last, so it
// sees everything the frame wrote. Only the step (the tutorial location) is saved: after a restart
// the current battle's guidance starts again from its first sub-step.
class TutorialSystem final : public Quib::IQuibSystem,
                             public Quib::IQuibInitSystem,
                             public Quib::IQuibRunSystem {
public:
    // The visitor reaches only what is handed to it here, so a new signal, pool, filter or service
    // member needs an entry in this list as well. The config, screen and world pointers are not in
    // it and have to be set elsewhere.
    void Fields(Quib::FieldVisitor& f) override {
        f(_locSpawnEv, _battleStartEv, _battleEndEv, _pathCreateEv, _pathRemoveEv, _towerOwnerChangedEv,
          _towerLevelChangeEv, _towerUnitsCountChangedEv, _footerOpenPanelEv, _upgradeUnitEv,
          _unitToUnitResolveEv, _tutorDestroyObstacleCmd, _humanEndGameEv, _screenHideCmd, _screenShowCmd,
          _units, _towers, _towerTurrets, _paths, _towerFilter, _towerTurretFilter, _pathFilter,
          _enemyService, _tutorService, _locService);
    }
    // Sizes both handler tables, so a step index runs from 0 to 2. Raising it adds a null entry to
    // _stepHandlers and an empty list to _subStepHandlers, which then need filling.
    static constexpr int StepsCount = 3;
    // The steps played in a tutorial battle; the last one only ends the tutorial.
    static constexpr int BattleStepsCount = 2;
    // The offset for a turret is 0.8 larger than the one for a tower (4.5 against 3.7).
    static constexpr float BubbleAboveTurret = 4.5f;
    static constexpr float BubbleAboveTower = 3.7f;

    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

    int CurrentStep() const { return _currentStep; }
    int CurrentSubStep() const { return _currentSubStep; }

private:
    using Handler = bool (TutorialSystem::*)();

    // Shared by all the steps, which differ just in the list they pass. The entries are pointers
    // to non-static members, so they are called on this object and take what they need from its
    // fields.
    bool HandleSubSteps(const std::vector<Handler>& handlers);
    void SkipToBattleEndIfDecided();
    // Method names count steps from 1 while the tables count from 0: HandleStep1 uses list 0,
    // HandleStep2 list 1 and HandleEnd list 2.
    bool HandleStep1() { return HandleSubSteps(_subStepHandlers[0]); }
    bool HandleStep2() { return HandleSubSteps(_subStepHandlers[1]); }
    bool HandleEnd() { return HandleSubSteps(_subStepHandlers[2]); }

    // The number after the underscore counts sub-steps from 0. All of these match Handler, which
    // is what lets them sit in _subStepHandlers.
    bool HandleStep1_0();
    bool HandleStep1_1();
    bool HandleStep1_2();
    bool HandleStep1_3();
    bool HandleStep1_4();
    bool HandleStep1_5();
    bool HandleStep2_0();
    bool HandleStep2_1();
    bool HandleStep2_2();
    bool HandleStep2_3();
    bool EndTutor();

    // The key may be a temporary, since Request copies it into a string before the lookup starts.
    // A second call before the first is answered makes the first answer void.
    void ShowText(std::string_view key) { _hints.Request(key); }
    void ShowPanel(Engine::Vec2 target);
    void HideBubble();
    void SetActive(Engine::ObjectHandle h, bool active);
    // The last turret's and the player's last tower's start/end points, in filter order.
    Engine::Vec2 LastTurretPoint();
    Engine::Vec2 PlayerTowerPoint();
    World::WorldTower* ViewOf(Quib::QuibEnt tower);

    // Value-initialised to null member pointers. Calling a null one is undefined behaviour, so
    // each entry must be set before it is used.
    std::array<Handler, StepsCount> _stepHandlers{};
    // Vectors, because steps differ in length: six sub-step methods are declared for the first
    // step and four for the second.
    std::array<std::vector<Handler>, StepsCount> _subStepHandlers;
    int _currentStep = 0;
    int _currentSubStep = 0;
    // Tower views hidden at the first battle's start, shown again at its first capture.
    std::vector<Engine::ObjectHandle> _hiddenTowers;
    // Built by default it has no lookup, and a request then only advances the counter without
    // showing anything. It has to be replaced by one made with a lookup and an apply function.
    TutorHints _hints;

    const ConfigBattle* _configBattle = nullptr;
    UI::GamePlay::UiGameplayScreen* _gameplayScreen = nullptr;
    World::WorldCtx* _world = nullptr;
    World::Tutor::WorldTutor* _worldTutor = nullptr;

    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalRead<Features::Battle::Events::BattleStartEv> _battleStartEv;
    Quib::IQuibSignalRead<Features::Battle::Events::BattleEndEv> _battleEndEv;
    Quib::IQuibSignalRead<Features::Path::Events::PathCreateEv> _pathCreateEv;
    Quib::IQuibSignalRead<Features::Path::Events::PathRemoveEv> _pathRemoveEv;
    // UnitResolveCombatSystem writes this after it has put the new owner into the tower's
    // component, so the component already agrees with the event.
    Quib::IQuibSignalRead<Features::Towers::Events::TowerOwnerChangedEv> _towerOwnerChangedEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerLevelChangeEv> _towerLevelChangeEv;
    // Not proof of a fight: a unit reinforcing its own tower causes it too, while one that reaches
    // a tower already at its limit does not.
    Quib::IQuibSignalRead<Features::Towers::Events::TowerUnitsCountChangedEv> _towerUnitsCountChangedEv;
    Quib::IQuibSignalRead<UI::FooterPanel::Events::FooterOpenPanelEv> _footerOpenPanelEv;
    Quib::IQuibSignalRead<Features::Upgrades::Events::UpgradeUnitEv> _upgradeUnitEv;
    // Duels settled by a guaranteed kill write no such event, so a Hard unit without kills that
    // beats an Easy one goes unseen here.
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
