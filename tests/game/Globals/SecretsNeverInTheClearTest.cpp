/*
 * Drives country detection, tester detection, analytics, ads and payments in one test body and
 * then looks for five sensitive values in the files left behind. The parts share one preferences
 * store and one frame clock, which has to be run by hand for waiting work to finish. Some of the
 * values exist only once the session has produced them, such as the receipt of the purchase, so
 * the search has to come last. A closing check for expected words keeps the test from passing on
 * files that recorded nothing of interest.
 */
#include "debugconsole/Logger/QuibLogger.h"
#include "engine/LogStream.h"
#include "engine/Paths.h"
#include "engine/Preferences.h"
#include "game/Globals/Analytics/AnalyticsManager.h"
#include "modules/Ads/AdsManager.h"
#include "modules/Analytics/Firebase/Marketing/AnalyticsFirebaseMarketingBase.h"
#include "modules/Analytics/Sdk/DtdSdkDesktop.h"
#include "modules/Analytics/Sdk/FirebaseSdkDesktop.h"
#include "modules/Common/Utils/DesktopDeviceBridge.h"
#include "modules/Common/Utils/DeviceUtils.h"
#include "modules/Cultures/CulturesManager.h"
#include "modules/Payments/PaymentsManager.h"
#include "modules/Payments/Store/PurchasingSdkDesktop.h"
#include "modules/TesterDetection/TesterDetector.h"
#include "tests/engine/TestSupport.h"
#include "tests/modules/support/ModulesTestSupport.h"
#include "tests/modules/support/ScriptedEndpoint.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace KestroModules;
using Common::Logs::ELogLevel;
using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;

namespace {

// Gives the marketing sink the event names it needs to be switched on. The overrides are private
// because they are reached through the base class.
class Marketing final : public Analytics::Firebase::Marketing::AnalyticsFirebaseMarketingBase {
    std::string_view EventAdPaidFirst() const override { return "m_ad_first"; }
    std::string_view EventAdPaid() const override { return "m_ad"; }
    std::string_view EventPaymentVerifiedFirst() const override { return "m_pay_first"; }
    std::string_view EventPaymentVerified() const override { return "m_pay"; }
    std::string_view EventPaymentUnVerified() const override { return "m_pay_unverified"; }
    std::string_view EventAdImpressionCount() const override { return "m_ads"; }
};

// Binary mode keeps the bytes as they were written, with no newline translation before the search.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every module on, with the desktop stand-ins, through one session as the game runs them;
// afterwards the log file and every file the stand-ins wrote are searched for the secrets.
TEST(SecretsNeverInTheClear, NotInTheLogNorInTheStandInsFiles) {
    // The redirection comes before the logger and the modules start, so that paths taken from
    // QUIB_HOME lead into the temporary folder. env is declared after home and is therefore undone
    // first.
    EngineTests::TempDir home;
    EngineTests::ScopedEnv env("QUIB_HOME", home.Path().string());
    Engine::LogStream::SetEcho(false);
    Quib::QuibLoggerConfig logConfig;
    logConfig.IsWriteIntoFile = true;
    Quib::QuibLogger::Init(logConfig);
    ModulesLogger::Init(ELogLevel::Verbose);
    // The modules have a logger of their own, so each of its levels is forwarded to the game's
    // logger, the one that writes the file searched below. Dummy lines have no matching level
    // there and go in as Info.
    ModulesLogger::SubscribeEvVerbose([](ELogTag t, std::string_view m) { Quib::QuibLogger::Verb(t, m); });
    ModulesLogger::SubscribeEvLogInfo([](ELogTag t, std::string_view m) { Quib::QuibLogger::Info(t, m); });
    ModulesLogger::SubscribeEvLogWarning([](ELogTag t, std::string_view m) { Quib::QuibLogger::Warn(t, m); });
    ModulesLogger::SubscribeEvLogError([](ELogTag t, std::string_view m) { Quib::QuibLogger::Err(t, m); });
    ModulesLogger::SubscribeEvLogDummy([](ELogTag t, std::string_view m) { Quib::QuibLogger::Info(t, m); });

    ModulesTests::FrameClock clock;
    Engine::Preferences prefs(home.Path() / "prefs.json");
    ModulesTests::ScriptedEndpoint country{"GET", "/v1/ip/country.json"};
    country.Set({200, R"({"country":"DE"})"});
    ModulesTests::ScriptedEndpoint testers{"POST", "/check_tester"};
    testers.Set({500, "no"}); // a failure line carries the form's data part

    Cultures::CulturesManager cultures(prefs, country.BaseUrl());
    cultures.BeginDetection(3.f);
    // The wait completes only as frames pass, so the clock is run until it is done.
    clock.RunUntilDone(cultures.WaitDetectionEndAsync([](float) {}));

    Common::Utils::DesktopDeviceBridge bridge;
    Common::Utils::DeviceUtils device(prefs, bridge);
    TesterDetection::TesterDetector tester(prefs, device, testers.BaseUrl());
    tester.BeginDetection(false, 1.f);
    clock.RunUntilDone(tester.WaitDetectionEndAsync([](float) {}));

    // Kept in a variable so that the key given to the config is the very string searched for at
    // the end.
    const std::string appKey = "7d1f3c2a-9b4e-4e15-a0c3-5f6e7d8c9b0a";
    Analytics::AnalyticsManagerConfig c;
    c.IsDtdOn = true;
    c.IsDummyOn = true;
    c.IsFirebaseGameEventsOn = true;
    c.IsFirebaseMarketingOn = true;
    c.FirebaseMarketing = std::make_shared<Marketing>();
    c.DtdAppKey = appKey;
    c.DtdLogLevel = ELogLevel::Verbose;
    c.DtdSdk = std::make_shared<Analytics::Sdk::DtdSdkDesktop>();
    c.FirebaseSdk = std::make_shared<Analytics::Sdk::FirebaseSdkDesktop>();
    // Prefs and DeviceBridge are plain pointers to locals. Both objects are declared before the
    // analytics manager and so outlive it.
    c.Prefs = &prefs;
    c.DeviceBridge = &bridge;
    Game::Globals::Analytics::AnalyticsManager analytics;
    analytics.Init(std::move(c));
    analytics.SetVersion("0.1.0", Game::EBalanceVer::V4Control);
    analytics.LogGameAction(Game::Globals::Analytics::AnalyticsManager::EGameAction::FirstLaunch);
    analytics.LogStartPlayLoc(0, 1);
    analytics.ReportLocResult(0, 1, 1, true, 42.f, 3);
    analytics.LogWarning("Web", "a warning");

    Ads::AdsManager ads;
    Ads::AdsManagerConfig adsConfig;
    adsConfig.DummyProcessTimeSec = 0.2f;
    adsConfig.IsRewarded = adsConfig.IsInterstitial = adsConfig.IsAudioAd = adsConfig.IsOfferWallAd = true;
    ads.Init(adsConfig);
    // Subscribed before the ad starts, so a payment reported while it runs is passed on. The
    // lambda holds analytics by reference, which holds up because ads is declared later and
    // destroyed first.
    ads.EvPaid.Subscribe([&](const Ads::AdInfoPaid& info) { analytics.LogAdPaid(info); });
    ASSERT_TRUE(ads.TryStartRewarded());
    // One second is well past the 0.2 seconds set as the dummy's process time.
    clock.Run(1.0);
    // Logged directly as well, so that an ad_paid event does not depend on what the dummy ad
    // reports.
    analytics.LogAdPaid(
        {"unit", "net", "menu", 0.01, Ads::AdInfoPaid::EPlatform::PlayOn, Ads::EAdFormat::Rewarded});

    Payments::PaymentsManagerConfig payConfig;
    payConfig.IsProduction = true;
    payConfig.Products = {{"gems", 1.99, "", "google.gems", "", "", "", Payments::EProductType::Consumable}};
    payConfig.StoreSdk = std::make_shared<Payments::Store::PurchasingSdkDesktop>();
    Payments::PaymentsManager payments;
    payments.Init(payConfig);
    // Frames are run after Init and again after StartPurchase, because the result is popped from a
    // queue later and not returned by the call itself.
    clock.Frames(2);
    ASSERT_TRUE(payments.StartPurchase("gems"));
    clock.Frames(2);
    Payments::PurchaseResult paid;
    ASSERT_TRUE(payments.TryPopPurchaseResult(paid));
    ASSERT_EQ(paid.Status, Payments::EStatus::Succeed);
    analytics.LogPayment(paid);
    // Has to come before the files are read, or lines still held by the logger could be missing
    // from the search.
    Quib::QuibLogger::SaveToFile();

    const std::string adId = prefs.GetString(Common::Utils::DeviceUtils::PREFS_DEVICE_ID_KEY);
    const std::string hash = TesterDetection::TesterDetector::GetSHA256(adId);
    // 36 is the length of a UUID in text form, 32 hex digits and 4 hyphens. The check also rules
    // out an empty id, which find would report at position 0 of every file.
    ASSERT_EQ(adId.size(), 36u);
    EXPECT_EQ(testers.LastBody(), "hash256=" + hash); // the hash did leave, to the endpoint only
    // The same holds for an empty receipt, and the token must be present before it is dereferenced
    // in the table below.
    ASSERT_FALSE(paid.StoreReceipt.empty());
    ASSERT_TRUE(paid.GooglePurchaseToken.has_value());
    // The labels are what a failure prints, together with the file, so that the message does not
    // show the value itself.
    const std::pair<const char*, std::string> secrets[] = {{"advertising id", adId},
                                                           {"hash256", hash},
                                                           {"receipt", paid.StoreReceipt},
                                                           {"purchase token", *paid.GooglePurchaseToken},
                                                           {"application key", appKey}};

    std::vector<std::filesystem::path> files;
    const auto logFile = Quib::QuibLogger::GetFilePath();
    ASSERT_TRUE(logFile.has_value());
    files.push_back(*logFile);
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(Engine::Paths::PersistentData() / "sdk"))
        if (e.is_regular_file()) files.push_back(e.path());
    ASSERT_GE(files.size(), 4u); // the log, and the stand-ins' records
    // The texts are joined because an expected word may turn up in any one of the files, whereas a
    // secret must be absent from each.
    std::string everything;
    for (const auto& f : files) {
        const std::string text = ReadAll(f);
        everything += text;
        for (const auto& [what, secret] : secrets)
            EXPECT_EQ(text.find(secret), std::string::npos) << what << " in the clear in " << f;
    }
    // The search looked at what was really sent and logged.
    for (const char* sent :
         {"loc_result", "ad_paid", "real_currency_payment", "check_tester", "Advertising ID"})
        EXPECT_NE(everything.find(sent), std::string::npos) << sent;

    // Both loggers and the echo are set through static calls, so the verbose level and the file
    // writing would otherwise carry over into later tests of the same process.
    ModulesLogger::Init(ELogLevel::Error);
    Quib::QuibLogger::Init({});
    Engine::LogStream::SetEcho(true);
}

} // namespace
