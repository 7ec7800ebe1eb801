#pragma once

#include <string>

namespace Game {

// The start-up object's three settings records. Log levels are kept as the enumerations' int values
// (logger: Verbose 0 .. Error 3; modules: Error 0 .. Verbose 3), checked by the loader.
struct GameSettings {
    bool IsSavesOn = true;
    bool IsSkipTutorial = false;
    bool IsQA = false;
};

struct LoggerSettings {
    int MinimalLogType = 1;
    bool IsWriteIntoFile = true;
    float WriteIntoFileInterval = 2.f;
};

struct ModulesSettings {
    std::string AbVersion;
    bool UseAbServerMap = false;
    float DummyProcessingTime = 0.5f;
    bool ForceTester = false;
    bool IsAnalyticsDummyOn = true;
    bool UseOfflineManagerFallbackInEditor = false;
    bool IsAdsProduction = false;
    bool IsAnalyticsProduction = false;
    bool IsPaymentsProduction = false;
    bool IsXsollaOn = false;
    int ModulesLogLevel = 2;
    int MaxLogLevel = 1;
    int PlayOnLogLevel = 1;
    int XsollaLogLevel = 1;
    int DtdLogLevel = 1;
    int AdjustLogLevel = 1;
};

// Deployment settings that are not the code's: keys and addresses.
struct DeploySettings {
    std::string DtdAppKey;
    std::string CountryBaseUrl;
    std::string TesterBaseUrl;
    std::string TimeBaseUrl;
    std::string TermsOfUseUrl;
    std::string PrivacyPolicyUrl;
};

struct StartupSettings {
    GameSettings Game;
    LoggerSettings Logger;
    ModulesSettings Modules;
    DeploySettings Deploy;
};

} // namespace Game
