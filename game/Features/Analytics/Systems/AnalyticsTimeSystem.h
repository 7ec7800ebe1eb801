#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/GameStats/Services/GameStatsService.h"

namespace Game::Features::Analytics::Systems {

// Reports each new whole minute of play time.
class AnalyticsTimeSystem final : public Quib::IQuibSystem,
                                  public Quib::IQuibInitSystem,
                                  public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_gameStatsService); }
    void Init(Quib::IQuibSystemsInitData&) override {}
    void Run() override {}

private:
    GameStatsService* _gameStatsService = nullptr;
};

} // namespace Game::Features::Analytics::Systems
