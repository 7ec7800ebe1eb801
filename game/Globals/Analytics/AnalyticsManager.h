#pragma once
#include "game/Configs/EUnitType.h"
#include "game/Globals/EAnalyticFirstSteps.h"
#include "game/Models/EBalanceVer.h"
#include "modules/Analytics/AnalyticsManagerBase.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game::Globals::Analytics {

// The game's analytics vocabulary: the one place where its events are named and their
// parameters laid out.
class AnalyticsManager final : public KestroModules::Analytics::AnalyticsManagerBase {
public:
    enum class EGameAction : std::int32_t { FirstLaunch = 0, Launch = 1, Pause = 2, Resume = 3 };

    // Once, before the first event: every later event of the main record begins with these.
    void SetVersion(std::string_view gameVer, EBalanceVer balanceVer);
    void LogGameAction(EGameAction action);
    void LogGameUpdate(std::optional<std::string_view> prevVer, std::string_view newVer);
    void LogGameBalanceUpdate(EBalanceVer prevVer, EBalanceVer newVer);
    void SetSavesLost();
    void LogSavesLost(std::string_view reason);
    void LogGdprStatus(std::string_view status);
    void LogStartPlayLoc(int areaId, int locId);
    void ReportLocResult(int areaId, int locId, int tries, bool result, float secs, int towerCaptured);
    void LogSpawnTimeUpgradePurchased(int areaId, int locId, int upgradeN, int cost);
    void LogUnitUpgradePurchased(int areaId, int locId, int upgradeN, int cost, EUnitType unitType);
    void LogTimePassed(int mins);
    void ReportStepFromFirsts(EAnalyticFirstSteps step);

    static std::string_view ActionText(EGameAction action);
    static std::string_view FirstStepText(EAnalyticFirstSteps step);

protected:
    std::string_view EventNameWarning() const override { return "warning"; }
    std::string_view EventNameError() const override { return "error"; }

private:
    void StartNew(std::string_view name) { _dto.StartNew(name); }
};

} // namespace Game::Globals::Analytics
