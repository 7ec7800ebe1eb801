/*
 * Turns game happenings into named analytics events. Each event method follows one sequence on the
 * shared _dto: StartNew with the event name, AddParam for each value, then SendDtoToProviders.
 * Since they all reuse that one record, a method must finish its sequence before another begins.
 * SetVersion and SetSavesLost stand apart: they send no event themselves but set up persistent
 * parameters and a custom property.
 */
#include "game/Globals/Analytics/AnalyticsManager.h"

#include <array>
#include <string>

namespace Game::Globals::Analytics {

namespace {
// An enumeration's member name, or its number when the value names none.
template <class E> std::string NameOf(E value, std::string_view name) {
    // Both fallbacks of the name functions are caught here, the empty text and "?", so an unnamed
    // value 7 is reported as "7" and can still be told apart.
    return name.empty() || name == "?" ? std::to_string(static_cast<int>(value)) : std::string(name);
}
std::string BalanceName(EBalanceVer v) {
    return NameOf(v, EnumName(v));
}
} // namespace

std::string_view AnalyticsManager::ActionText(EGameAction action) {
    switch (action) {
    case EGameAction::FirstLaunch:
        return "firstlaunch";
    case EGameAction::Launch:
        return "launch";
    case EGameAction::Pause:
        return "pause";
    case EGameAction::Resume:
        return "resume";
    }
    // Reached only by a value outside the enumeration, as each enumerator returns above.
    return "unknown";
}

std::string_view AnalyticsManager::FirstStepText(EAnalyticFirstSteps step) {
    // Indexed by the step's number, so the order must match EAnalyticFirstSteps: TowerCaptured is
    // 2 and gives "tower_captured". A new step needs its text at the same position, or it is
    // reported as "unknown".
    static constexpr std::array<std::string_view, 6> texts{"loc_started",  "path_created",  "tower_captured",
                                                           "loc_complete", "unit_upgraded", "area_complete"};
    const auto i = static_cast<int>(step);
    return i >= 0 && i < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(i)] : "unknown";
}

void AnalyticsManager::SetVersion(std::string_view gameVer, EBalanceVer balanceVer) {
    _dto.AddParam("event_game_ver", gameVer);
    _dto.AddParam("event_balance_ver", BalanceName(balanceVer));
    // Has to follow both AddParam calls, since it works on the parameters present at that moment.
    _dto.MakeCurrParamsPersistent();
}

void AnalyticsManager::LogGameAction(EGameAction action) {
    StartNew("game");
    _dto.AddParam("action", ActionText(action));
    SendDtoToProviders();
}

void AnalyticsManager::LogGameUpdate(std::optional<std::string_view> prevVer, std::string_view newVer) {
    StartNew("game_version_update");
    // With no previous version the parameter is still sent, as "unknown", so the event keeps the
    // same shape.
    _dto.AddParam("previous_version", prevVer.value_or("unknown"));
    _dto.AddParam("updated_version", newVer);
    SendDtoToProviders();
}

void AnalyticsManager::LogGameBalanceUpdate(EBalanceVer prevVer, EBalanceVer newVer) {
    StartNew("game_balance_update");
    _dto.AddParam("previous_version", BalanceName(prevVer));
    _dto.AddParam("updated_version", BalanceName(newVer));
    SendDtoToProviders();
}

void AnalyticsManager::SetSavesLost() {
    // Sets a property and sends no event; LogSavesLost sends the event of the same name, and
    // neither calls the other.
    SetCustomProperty("saves_lost", true);
}

void AnalyticsManager::LogSavesLost(std::string_view reason) {
    StartNew("saves_lost");
    _dto.AddParam("reason", reason);
    SendDtoToProviders();
}

void AnalyticsManager::LogGdprStatus(std::string_view status) {
    StartNew("gdpr");
    _dto.AddParam("status", status);
    SendDtoToProviders();
}

void AnalyticsManager::LogStartPlayLoc(int areaId, int locId) {
    StartNew("loc_start");
    _dto.AddParam("area_id", areaId);
    _dto.AddParam("loc_id", locId);
    SendDtoToProviders();
}

void AnalyticsManager::ReportLocResult(int areaId, int locId, int tries, bool result, float secs,
                                       int towerCaptured) {
    StartNew("loc_result");
    _dto.AddParam("area_id", areaId);
    _dto.AddParam("loc_id", locId);
    _dto.AddParam("tries", tries);
    _dto.AddParam("result", result ? "win" : "lose");
    _dto.AddParam("secs", secs);
    _dto.AddParam("towers_captured", towerCaptured);
    SendDtoToProviders();
}

// The four arguments are all ints, so a swapped pair would still compile; the order is area,
// location, upgrade number, cost. The location goes out as "current_loc_id", not as the "loc_id"
// of the location events.
void AnalyticsManager::LogSpawnTimeUpgradePurchased(int areaId, int locId, int upgradeN, int cost) {
    StartNew("spawn_upgrade");
    _dto.AddParam("area_id", areaId);
    _dto.AddParam("upgrade_n", upgradeN);
    _dto.AddParam("cost", cost);
    _dto.AddParam("current_loc_id", locId);
    SendDtoToProviders();
}

void AnalyticsManager::LogUnitUpgradePurchased(int areaId, int locId, int upgradeN, int cost,
                                               EUnitType unitType) {
    StartNew("unit_upgrade");
    _dto.AddParam("area_id", areaId);
    _dto.AddParam("unit_type", NameOf(unitType, ToString(unitType)));
    _dto.AddParam("upgrade_n", upgradeN);
    _dto.AddParam("cost", cost);
    _dto.AddParam("current_loc_id", locId);
    SendDtoToProviders();
}

void AnalyticsManager::LogTimePassed(int mins) {
    StartNew("time_passed");
    _dto.AddParam("mins", mins);
    SendDtoToProviders();
}

void AnalyticsManager::ReportStepFromFirsts(EAnalyticFirstSteps step) {
    StartNew("first_steps");
    _dto.AddParam("step", FirstStepText(step));
    SendDtoToProviders();
}

} // namespace Game::Globals::Analytics
