/*
 * Declares the system that ends a battle once the player holds every counted tower or none. It
 * keeps no result of its own: each check reads the towers afresh, and the battle service's play
 * mode is what stops a second announcement. The services supply the figures that travel with the
 * signal.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalWrite.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"

namespace Game::Features::Human::Systems {

// Announces a win or a loss of the player when towers change owner.
class HumanEndGameSystem final : public Quib::IQuibSystem,
                                 public Quib::IQuibInitSystem,
                                 public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_towerOwnerChangedEv, _humanEndGameEv, _towers, _towerFilter, _locService, _gameStatsService,
          _battleService);
    }
    // Empty, because all that Run uses comes in through Fields.
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Towers::Events::TowerOwnerChangedEv> _towerOwnerChangedEv;
    // A signal that is handled in the frame after it is written.
    Quib::IQuibNfSignalWrite<Features::Human::Events::HumanEndGameEv> _humanEndGameEv;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    // Walks all towers, neutral ones included, since a neutral tower still stands between the
    // player and a win.
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towerFilter;
    LocService* _locService = nullptr;
    GameStatsService* _gameStatsService = nullptr;
    BattleService* _battleService = nullptr; // the check runs only in play mode
};

} // namespace Game::Features::Human::Systems
