/*
 * Turns the settings into an analytics configuration, starts the manager with it and logs the
 * events of this launch before the caller receives it. Init comes first, then the versions, then
 * the events, so nothing is logged on an unconfigured manager. The flags and the comparison of
 * previous with new versions decide which events go out.
 */
#include "game/Startup/GameStartupAnalytics.h"

#include "game/Configs/StartupSettings.h"
#include "game/Globals/Analytics/AnalyticsManager.h"
#include "modules/Analytics/AnalyticsManagerConfig.h"
#include "modules/Analytics/Sdk/DtdSdkDesktop.h"

#include <algorithm>
#include <optional>

namespace Game {

using Globals::Analytics::AnalyticsManager;
using KestroModules::Common::Logs::ELogLevel;

std::shared_ptr<AnalyticsManager>
GameStartupAnalytics::Do(const ModulesSettings& settings, const std::string& dtdAppKey, bool isTester,
                         bool isNewGame, bool isSavesLost, std::string_view savesLostReason,
                         std::string_view prevGameVer, std::string_view newGameVer,
                         EBalanceVer prevBalanceVer, EBalanceVer newBalanceVer) {
    // No social platform on the desktop, so nothing to initialise for it.
    KestroModules::Analytics::AnalyticsManagerConfig config;
    config.IsTester = isTester;
    config.IsDtdOn = settings.IsAnalyticsProduction;
    config.IsDummyOn = settings.IsAnalyticsDummyOn;
    config.DtdAppKey = dtdAppKey;
    config.IsFirebaseGameEventsOn = false;
    config.IsKestroOn = false;
    // The setting is a plain number, so it is clamped first; the cast then gives a level from
    // Error to Verbose.
    config.DtdLogLevel = static_cast<ELogLevel>(std::clamp(
        settings.DtdLogLevel, static_cast<int>(ELogLevel::Error), static_cast<int>(ELogLevel::Verbose)));
    // The SDK object exists only when its service is switched on.
    if (config.IsDtdOn) config.DtdSdk = std::make_shared<KestroModules::Analytics::Sdk::DtdSdkDesktop>();

    auto analytics = std::make_shared<AnalyticsManager>();
    analytics->Init(std::move(config));
    analytics->SetVersion(newGameVer, newBalanceVer);
    // A new game logs FirstLaunch and then Launch; a later start logs Launch alone.
    if (isNewGame) analytics->LogGameAction(AnalyticsManager::EGameAction::FirstLaunch);
    analytics->LogGameAction(AnalyticsManager::EGameAction::Launch);
    // No previous version counts as a different one.
    if (prevGameVer.empty() || prevGameVer != newGameVer)
        analytics->LogGameUpdate(prevGameVer.empty() ? std::nullopt : std::optional(prevGameVer), newGameVer);
    if (prevBalanceVer != newBalanceVer) analytics->LogGameBalanceUpdate(prevBalanceVer, newBalanceVer);
    // The manager is marked before the event is logged.
    if (isSavesLost) {
        analytics->SetSavesLost();
        analytics->LogSavesLost(savesLostReason);
    }
    return analytics;
}

} // namespace Game
