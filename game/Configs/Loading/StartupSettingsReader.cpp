/*
 * Fills the start-up settings from four JSON files, one block per file, checking values as they
 * are copied. Log levels arrive as names and are stored as indexes into the two name tables, whose
 * orders differ. The records are written straight into the caller's object, so an error in a later
 * file leaves the earlier records already replaced.
 */
#include "game/Configs/Loading/StartupSettingsReader.h"

#include "game/Configs/Loading/DataFiles.h"
#include "game/Configs/Loading/ReadChecks.h"

namespace Game {
namespace {

// Severity rises with the index here: "Warning" is stored as 2.
constexpr std::array<std::string_view, 4> LogTypeNames{"Verbose", "Info", "Warning", "Error"};
// Runs the opposite way to LogTypeNames: "Warning" is 1 here and "Verbose" is 3. Swapping the two
// tables would still compile and accept the same names, but would store the wrong levels.
constexpr std::array<std::string_view, 4> ModulesLogLevelNames{"Error", "Warning", "Info", "Verbose"};

} // namespace

void StartupSettingsReader::Read(DataFiles& files, StartupSettings& s) {
    {
        const auto n = files.Open("settings/game.json");
        n.ExpectObject({"IsSavesOn", "IsSkipTutorial", "IsQA"});
        // Aggregate initialisation goes by position, so these three values must keep the member
        // order of GameSettings. As they are all bool, a swap would compile unnoticed.
        s.Game = {n.Bool("IsSavesOn"), n.Bool("IsSkipTutorial"), n.Bool("IsQA")};
    }
    {
        const auto n = files.Open("settings/logger.json");
        n.ExpectObject({"MinimalLogType", "IsWriteIntoFile", "WriteIntoFileInterval"});
        s.Logger.MinimalLogType = static_cast<int>(EnumFrom<int>(n.Field("MinimalLogType"), LogTypeNames));
        s.Logger.IsWriteIntoFile = n.Bool("IsWriteIntoFile");
        s.Logger.WriteIntoFileInterval = n.Float("WriteIntoFileInterval");
        // Zero is accepted here, unlike in the checks that use ExpectPositive.
        ExpectNonNegative(n.Field("WriteIntoFileInterval"), s.Logger.WriteIntoFileInterval);
    }
    {
        const auto n = files.Open("settings/modules.json");
        n.ExpectObject({"AbVersion", "UseAbServerMap", "DummyProcessingTime", "ForceTester",
                        "IsAnalyticsDummyOn", "UseOfflineManagerFallbackInEditor", "IsAdsProduction",
                        "IsAnalyticsProduction", "IsPaymentsProduction", "IsXsollaOn", "ModulesLogLevel",
                        "MaxLogLevel", "PlayOnLogLevel", "XsollaLogLevel", "DtdLogLevel", "AdjustLogLevel"});
        auto& m = s.Modules;
        m.AbVersion = n.String("AbVersion");
        m.UseAbServerMap = n.Bool("UseAbServerMap");
        m.DummyProcessingTime = n.Float("DummyProcessingTime");
        ExpectNonNegative(n.Field("DummyProcessingTime"), m.DummyProcessingTime);
        m.ForceTester = n.Bool("ForceTester");
        m.IsAnalyticsDummyOn = n.Bool("IsAnalyticsDummyOn");
        m.UseOfflineManagerFallbackInEditor = n.Bool("UseOfflineManagerFallbackInEditor");
        m.IsAdsProduction = n.Bool("IsAdsProduction");
        m.IsAnalyticsProduction = n.Bool("IsAnalyticsProduction");
        m.IsPaymentsProduction = n.Bool("IsPaymentsProduction");
        m.IsXsollaOn = n.Bool("IsXsollaOn");
        // The six module levels share this lookup, so they all use the modules order and not the
        // logger's.
        const auto level = [&](std::string_view key) {
            return EnumFrom<int>(n.Field(key), ModulesLogLevelNames);
        };
        m.ModulesLogLevel = level("ModulesLogLevel");
        m.MaxLogLevel = level("MaxLogLevel");
        m.PlayOnLogLevel = level("PlayOnLogLevel");
        m.XsollaLogLevel = level("XsollaLogLevel");
        m.DtdLogLevel = level("DtdLogLevel");
        m.AdjustLogLevel = level("AdjustLogLevel");
    }
    {
        const auto n = files.Open("settings/deploy.json");
        n.ExpectObject({"DtdAppKey", "CountryBaseUrl", "TesterBaseUrl", "TimeBaseUrl", "TermsOfUseUrl",
                        "PrivacyPolicyUrl"});
        auto& d = s.Deploy;
        d.DtdAppKey = n.String("DtdAppKey");
        // The UUID text form has 32 digits and 4 hyphens, which gives 36 characters.
        if (d.DtdAppKey.size() != 36) n.Field("DtdAppKey").Fail("a key in UUID form (36 characters)");
        // rfind with start position 0 can match only at the beginning, so it serves as a prefix
        // test without scanning the rest of the text. An empty value matches none of the prefixes
        // and fails, which makes all five addresses required.
        const auto url = [&](std::string_view key) {
            auto v = n.String(key);
            // https only; plain http is for loopback test servers.
            const bool ok = v.rfind("https://", 0) == 0 || v.rfind("http://127.0.0.1", 0) == 0 ||
                            v.rfind("http://localhost", 0) == 0;
            if (!ok) n.Field(key).Fail("an https:// address");
            return v;
        };
        d.CountryBaseUrl = url("CountryBaseUrl");
        d.TesterBaseUrl = url("TesterBaseUrl");
        d.TimeBaseUrl = url("TimeBaseUrl");
        d.TermsOfUseUrl = url("TermsOfUseUrl");
        d.PrivacyPolicyUrl = url("PrivacyPolicyUrl");
    }
}

} // namespace Game
