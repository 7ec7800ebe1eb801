#pragma once

#include "framework/Injection/FieldVisitor.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/GameStats/Services/GameStatsService.h"

namespace Game::Globals::Analytics {
class AnalyticsManager;
}

namespace Game::Features::Analytics::Systems {

// Reports each new whole minute of play time; a frame that passes the next minute (or
// more) reports the minute reached, so a long frame never stops the reports.
class AnalyticsTimeSystem final : public Quib::IQuibSystem,
                                  public Quib::IQuibInitSystem,
                                  public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override { f(_gameStatsService); }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;
    int NextMinute() const { return _nextMinute; }

private:
    GameStatsService* _gameStatsService = nullptr;
    Globals::Analytics::AnalyticsManager* _analytics = nullptr; // none: nothing is reported
    int _nextMinute = 0;
};

} // namespace Game::Features::Analytics::Systems
