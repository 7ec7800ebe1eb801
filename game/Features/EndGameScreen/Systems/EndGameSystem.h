/*
 * Handles the human player's end-of-battle notice once, while play mode is on. Run is the gate;
 * NextRestartLoc then pays the reward, swaps the screens and, after a win, moves the area and
 * location kept by the location service. Init has to come before the first Run, because it finds
 * the area list and the end screen that NextRestartLoc uses unchecked.
 */
#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Pools/IQuibNfSignalWrite.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Currency/Events/MsChangedEv.h"
#include "game/Features/Currency/Services/CurrencyService.h"
#include "game/Features/EndGameScreen/Events/AreaCompletedEv.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Upgrades/Services/UnitsService.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenHideCmd.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"

namespace Game {
struct ConfigAreas;
}
namespace Game::UI::EndGame {
class UiEndGameScreen;
}

namespace Game::Features::EndGameScreen::Systems {

// Turns the end of a battle into progress and shows the end screen.
class EndGameSystem final : public Quib::IQuibSystem,
                            public Quib::IQuibInitSystem,
                            public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_areaCompletedEv, _msChangedEv, _humanEndGameEv, _screenShowCmd, _screenHideCmd, _battleService,
          _unitsService, _locService, _currencyService, _gameStatsService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalWrite<Features::EndGameScreen::Events::AreaCompletedEv> _areaCompletedEv;
    Quib::IQuibSignalWrite<Features::Currency::Events::MsChangedEv> _msChangedEv;
    Quib::IQuibNfSignalRead<Features::Human::Events::HumanEndGameEv> _humanEndGameEv;
    Quib::IQuibNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenShowCmd> _screenShowCmd;
    Quib::IQuibNfSignalWrite<KestroUiKit::Screens::ScreenSystems::Commands::ScreenHideCmd> _screenHideCmd;
    BattleService* _battleService = nullptr;
    UnitsService* _unitsService = nullptr;
    LocService* _locService = nullptr;
    CurrencyService* _currencyService = nullptr;
    GameStatsService* _gameStatsService = nullptr;
    // Not owned, and absent from Fields because Init takes it from the configs.
    const ConfigAreas* _configAreas = nullptr;
    UI::EndGame::UiEndGameScreen* _endGameScreen = nullptr;

    // Needs an entry in _humanEndGameEv, since the result is read from it. With areas of 3 and 2
    // locations, a win at area 0, location 2 leads to area 1, location 0, and a win at area 1,
    // location 1 leads back to 0, 0. Entering a new area empties the balance after the payment, so
    // that reward goes too.
    void NextRestartLoc();
};

} // namespace Game::Features::EndGameScreen::Systems
