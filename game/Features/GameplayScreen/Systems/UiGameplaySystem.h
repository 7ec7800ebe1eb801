/*
 * Declares the system that feeds the gameplay screen's unit bar and level label. The framework
 * fills the signals, pools, filters and service named in Fields, while Init fetches the screen and
 * config pointers, so Init has to succeed before the other methods are used. The remaining vectors
 * are working storage that is rebuilt on use and carries no meaning from one refresh to the next.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Events/BattleStartEv.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "uikit/Screens/ScreenSystems/Events/ScreenShownEv.h"

#include <utility>
#include <vector>

namespace Game {
struct ConfigBattle;
}
namespace Game::UI::GamePlay {
class UiGameplayScreen;
}

namespace Game::Features::GameplayScreen {

// Keeps the gameplay screen's strength bar and level label current.
class UiGameplaySystem final : public Quib::IQuibSystem,
                               public Quib::IQuibInitSystem,
                               public Quib::IQuibRunSystem {
public:
    // A member that is left out of this list does not reach the visitor; the screen and config are
    // absent because Init sets them.
    void Fields(Quib::FieldVisitor& f) override {
        f(_locSpawnEv, _towerOwnerChangedEv, _battleStartEv, _screenShownEv, _towerUnitsCountChangedEv,
          _towers, _paths, _towerFilter, _pathFilter, _locService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

    // Needs the screen pointer, so it may be called only after Init.
    void ClearStatusBar(int playerId);

private:
    void InitializeStatusBar();
    void UpdateLevelUi();
    // withAnim is handed on to the screen unchanged; false is used when the screen has just
    // appeared.
    void UpdateStatusBar(bool withAnim);
    void AddCount(int playerId, float count, bool create);
    bool IsOwnerOfAnyTower(int playerId);

    // Triggers a full refresh: sliders, level label and shares.
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerOwnerChangedEv> _towerOwnerChangedEv;
    // Not read: it places this system after the battle system.
    Quib::IQuibSignalRead<Features::Battle::Events::BattleStartEv> _battleStartEv;
    Quib::IQuibSignalRead<KestroUiKit::Screens::ScreenSystems::Events::ScreenShownEv> _screenShownEv;
    Quib::IQuibSignalRead<Features::Towers::Events::TowerUnitsCountChangedEv> _towerUnitsCountChangedEv;
    // Read through the filter below for walks over towers, and directly for the towers at the ends
    // of a path.
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towerFilter;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    LocService* _locService = nullptr;

    // Owned by the UI context, not by this system; null until Init.
    UI::GamePlay::UiGameplayScreen* _gameplayScreen = nullptr;
    const ConfigBattle* _configBattle = nullptr;
    // Player id and units, in the order the players were met; its capacity stays between frames.
    std::vector<std::pair<int, float>> _playerIdPerCounts;
    // Indexed by player id: true when that player owns a tower in the current location. Kept as a
    // member to reuse its memory.
    std::vector<bool> _present;
};

} // namespace Game::Features::GameplayScreen
