#pragma once

#include "game/Models/EBalanceVer.h"

#include <memory>
#include <string>
#include <string_view>

namespace Game::Globals::Analytics {
class AnalyticsManager;
}

namespace Game {

struct ModulesSettings;

// The analytics manager as this game configures it, with the launch events of this start.
class GameStartupAnalytics {
public:
    static std::shared_ptr<Globals::Analytics::AnalyticsManager>
    Do(const ModulesSettings& settings, const std::string& dtdAppKey, bool isTester, bool isNewGame,
       bool isSavesLost, std::string_view savesLostReason, std::string_view prevGameVer,
       std::string_view newGameVer, EBalanceVer prevBalanceVer, EBalanceVer newBalanceVer);
};

} // namespace Game
