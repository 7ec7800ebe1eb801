/*
 * Adds each frame's time delta to the stats service and, when a location spawn signal is present,
 * then restarts the service's timer for the location. The add runs first, so the restart is the
 * last thing a spawn frame does to the service.
 */
#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/GameStats/Services/GameStatsService.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"

namespace Game::Features::GameStats::Systems {

// Play time: game seconds every frame, the location timer restarted on a spawn.
class GameStatsTimeSystem final : public Quib::IQuibSystem,
                                  public Quib::IQuibRunSystem,
                                  public Quib::IQuibResumeSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_locSpawnEv, _gameStatsService); }
    void Run() override;
    // The system holds no state of its own between runs, so there is nothing to restore.
    void Resume(Quib::IQuibSystemsInitData&) override {}

private:
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    GameStatsService* _gameStatsService = nullptr;
};

} // namespace Game::Features::GameStats::Systems
