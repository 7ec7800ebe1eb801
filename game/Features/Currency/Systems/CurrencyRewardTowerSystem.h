/*
 * Declares the system that links tower captures to the reward of the location. It reads the
 * ownership event, checks and marks the tower's component, and writes a command carrying the
 * amount from the current location's config. It keeps nothing between frames itself.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Currency/Events/MsChangedEv.h"
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/GameStats/Commands/ChangeLocRewardCmd.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"

namespace Game::Features::Currency::Systems {

// Adds the tower reward the first time the player captures each tower.
class CurrencyRewardTowerSystem final : public Quib::IQuibSystem,
                                        public Quib::IQuibInitSystem,
                                        public Quib::IQuibRunSystem {
public:
    // Names the pools and services for injection; Run relies on the ones it uses being connected
    // before the first frame.
    void Fields(Quib::FieldVisitor& f) override {
        f(_towerOwnerChangedEv, _msChangedEv, _changeLocRewardCmd, _towers, _locService, _currencyService,
          _gameStatsService);
    }
    void Init(Quib::IQuibSystemsInitData&) override {}
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Towers::Events::TowerOwnerChangedEv> _towerOwnerChangedEv;
    Quib::IQuibSignalWrite<Features::Currency::Events::MsChangedEv> _msChangedEv;
    // The reward leaves here as a command to the game stats; Run does not touch the balance.
    Quib::IQuibSignalWrite<Features::GameStats::Commands::ChangeLocRewardCmd> _changeLocRewardCmd;
    // Needs write access, because the flag that a reward was taken lives in the component and so
    // lasts as long as the tower has it.
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    LocService* _locService = nullptr;
    CurrencyService* _currencyService = nullptr;
    GameStatsService* _gameStatsService = nullptr;
};

} // namespace Game::Features::Currency::Systems
