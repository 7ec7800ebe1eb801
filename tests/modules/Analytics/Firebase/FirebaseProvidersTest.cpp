/*
 * Checks how analytics data waits for, and then reaches, a fake Firebase SDK. Init starts a
 * dependency check, and until the test answers it, events and properties stay in a buffer that is
 * replayed once the answer is "Available". The marketing part adds first-time and milestone events
 * based on counters in the preferences. The install data sender compares stored state with the
 * device and the app version to decide which properties to send. Config() gives the parts the same
 * SDK, preferences and device, so tests only add the switches they need.
 */
#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsManagerBase.h"
#include "modules/Analytics/Firebase/Common/FirebaseInitializer.h"
#include "modules/Analytics/Firebase/Components/DataSendBuffer.h"
#include "modules/Analytics/Firebase/Game/AnalyticsProviderFirebaseGame.h"
#include "modules/Analytics/Firebase/Marketing/AnalyticsFirebaseMarketingBase.h"
#include "modules/Analytics/Firebase/Product/AutoDataSender.h"
#include "modules/Payments/PurchaseResult.h"
#include "tests/modules/support/FakeAnalyticsSdks.h"
#include "tests/modules/support/FakeDeviceBridge.h"
#include "tests/modules/support/ModulesTestSupport.h"

#include <gtest/gtest.h>
#include <regex>

using namespace KestroModules::Analytics;
using namespace KestroModules::Analytics::Firebase;
using KestroModules::Ads::AdInfoPaid;
using KestroModules::Payments::PurchaseResult;
using namespace ModulesTests;

namespace {

class Manager final : public AnalyticsManagerBase {
public:
    // Two parameters of different types make it visible if a buffered event picks up the values of
    // a later one.
    void Event(std::string_view name, int i, std::string_view s) {
        _dto.StartNew(name);
        _dto.AddParam("i", i);
        _dto.AddParam("s", s);
        SendDtoToProviders();
    }
    using AnalyticsManagerBase::SetCustomProperty;

protected:
    std::string_view EventNameWarning() const override { return "warning"; }
    std::string_view EventNameError() const override { return "error"; }
};

// Every hook returns a different name, so an expected call shows which one was used. The last is a
// prefix: "ads" gives "ads_count10" at the tenth ad.
class TestMarketing final : public Marketing::AnalyticsFirebaseMarketingBase {
public:
    std::string_view EventAdPaidFirst() const override { return "ad_first"; }
    std::string_view EventAdPaid() const override { return "ad"; }
    std::string_view EventPaymentVerifiedFirst() const override { return "pay_first"; }
    std::string_view EventPaymentVerified() const override { return "pay"; }
    std::string_view EventPaymentUnVerified() const override { return "pay_unverified"; }
    std::string_view EventAdImpressionCount() const override { return "ads"; }
};

class FirebaseTest : public ::testing::Test {
protected:
    AnalyticsManagerConfig Config() {
        AnalyticsManagerConfig c;
        c.FirebaseSdk = sdk;
        // Preferences and device are plain pointers to fixture members, so a config must not be
        // used beyond the test that made it.
        c.Prefs = &prefs.Prefs;
        c.DeviceBridge = &device;
        c.AppVersion = "1.4";
        return c;
    }
    // Events and properties only (not the install data).
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        // rfind with position 0 is a prefix test. "prop p" lets the test's own p and p2 through
        // and drops other properties, such as last_install_date.
        for (const auto& c : sdk->Calls)
            if (c.rfind("event ", 0) == 0 || c.rfind("prop p", 0) == 0) out.push_back(c);
        return out;
    }

    LogRecorder log;
    TempPrefs prefs;
    FakeDeviceBridge device;
    std::shared_ptr<FakeFirebaseSdk> sdk = std::make_shared<FakeFirebaseSdk>();
};

TEST_F(FirebaseTest, EventsBeforeReadinessAreReplayedInOrderWithTheirOwnParameters) {
    Manager m;
    auto c = Config();
    c.IsFirebaseGameEventsOn = true;
    m.Init(std::move(c));
    m.Event("first", 1, "a");
    m.Event("second", 2, "b");
    m.SetCustomProperty("p", "old");
    // A property has only one current value, so the later write replaces the buffered one; events
    // are kept one by one.
    m.SetCustomProperty("p", "new");
    m.SetCustomProperty("p2", true);
    EXPECT_TRUE(Sent().empty());
    // Init has asked for the check but has no answer yet, so what was sent above must still be
    // waiting.
    ASSERT_EQ(sdk->Checks, 1);
    sdk->Answer("Available");
    // Events come first, then properties. The manager reuses one record for both events, so the
    // buffer has to copy it; a reference would replay the second event twice.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"(event first [i=1,s="a"])", R"(event second [i=2,s="b"])",
                                                "prop p=new", "prop p2=true"}));
    sdk->Calls.clear();
    m.Event("third", 3, "c");
    // After the answer an event goes straight through, and the replayed ones aren't sent again.
    EXPECT_EQ(Sent(), std::vector<std::string>{R"(event third [i=3,s="c"])"});
    EXPECT_TRUE(log.Has("[Firebase Buffer] Cached event has been reported: first"));
    EXPECT_TRUE(log.Has("[Firebase Buffer] Cached prop has been reported: p, new"));
}

TEST_F(FirebaseTest, AFailedCheckKeepsEverythingBuffered) {
    Manager m;
    auto c = Config();
    c.IsFirebaseGameEventsOn = true;
    m.Init(std::move(c));
    m.Event("first", 1, "a");
    // A failed answer is logged with its text and must not release the buffer.
    sdk->Answer("UnavailableMissing");
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(
        log.Has("[Firebase Initializer] Could not resolve all Firebase dependencies: UnavailableMissing"));
}

TEST_F(FirebaseTest, ProviderAndMarketingShareOneCheck) {
    Manager m;
    auto c = Config();
    c.IsFirebaseGameEventsOn = true;
    c.IsFirebaseMarketingOn = true;
    c.FirebaseMarketing = std::make_shared<TestMarketing>();
    m.Init(std::move(c));
    // Two parts need Firebase, but they wait on the same initializer, so the SDK is asked once.
    // The answer must not start another check either.
    EXPECT_EQ(sdk->Checks, 1);
    sdk->Answer("Available");
    EXPECT_EQ(sdk->Checks, 1);
}

TEST(DataSendBuffer, IsCappedAndDropsTheOldestWithAWarning) {
    LogRecorder log;
    // Room for two: storing c pushes out a, and b and c are sent in the order they came.
    Components::DataSendBuffer buffer(2);
    // One record is refilled for all three names, so this also shows that the buffer stores
    // copies.
    Components::EventDataFirebase e;
    for (const char* name : {"a", "b", "c"}) {
        e.StartNew(name);
        buffer.CacheEvent(e);
    }
    FakeFirebaseSdk sdk;
    buffer.SendCached(sdk);
    EXPECT_EQ(sdk.Calls, (std::vector<std::string>{"event b []", "event c []"}));
    EXPECT_TRUE(log.Has("[Firebase Buffer] Buffer is full, dropped the oldest event: a"));
}

class MarketingTest : public FirebaseTest {
protected:
    void Init(bool duplicates, bool onlyFirstPayment = false, bool tester = false) {
        auto c = Config();
        // There is no manager here to create the shared initializer, so the test has to supply
        // one.
        c.FirebaseInit = std::make_shared<Common::FirebaseInitializer>(sdk);
        c.IsFirebaseSendDuplicates = duplicates;
        c.IsFirebaseSendOnlyFirstPayment = onlyFirstPayment;
        c.IsTester = tester;
        marketing.Init(c);
        // Opens the way for direct sending; whatever the answer triggers is then cleared, leaving
        // only the calls of the test itself.
        sdk->Answer("Available");
        sdk->Calls.clear();
    }
    static AdInfoPaid Ad() {
        return {"unit",
                "net",
                "menu",
                0.5,
                AdInfoPaid::EPlatform::PlayOn,
                KestroModules::Ads::EAdFormat::Rewarded};
    }
    TestMarketing marketing;
};

TEST_F(MarketingTest, AdImpressionMilestones) {
    const std::string ad =
        R"(ad [ad_platform="PlayOn",ad_source="net",ad_unit_name="unit",ad_format="Rewarded",)"
        R"(placement="menu",value=0.5d,currency="USD"])";
    // The duplicate has the same parameters and differs only in the "_1" added to the name.
    const std::string dup =
        R"(ad_1 [ad_platform="PlayOn",ad_source="net",ad_unit_name="unit",ad_format="Rewarded",)"
        R"(placement="menu",value=0.5d,currency="USD"])";
    struct Case {
        int StoredBefore;
        bool Duplicates;
        std::vector<std::string> Sent;
    };
    // The ad itself raises the stored count before milestones are tested: 0 becomes 1 and sends
    // ad_first, 9 becomes 10 and sends ads_count10, while 10 becomes 11 and sends nothing extra.
    // Duplicates repeat the ad event but not the milestone.
    const Case cases[] = {
        {0, false, {"event " + ad, "event ad_first []"}},
        {0, true, {"event " + ad, "event " + dup, "event ad_first []"}},
        {9, false, {"event " + ad, "event ads_count10 []"}},
        {9, true, {"event " + ad, "event " + dup, "event ads_count10 []"}},
        {10, false, {"event " + ad}},
        {19, false, {"event " + ad, "event ads_count20 []"}},
        {20, false, {"event " + ad}},
    };
    for (const auto& c : cases) {
        TestMarketing m;
        // The preferences are shared by the rows, so each one overwrites the count left by the row
        // before.
        prefs.Prefs.SetInt(TestMarketing::PP_AD_IMPRESSION_COUNT, c.StoredBefore);
        auto cfg = Config();
        // Each row needs its own initializer, as the one before has already been answered.
        cfg.FirebaseInit = std::make_shared<Common::FirebaseInitializer>(sdk);
        cfg.IsFirebaseSendDuplicates = c.Duplicates;
        m.Init(cfg);
        sdk->Answer("Available");
        sdk->Calls.clear();
        m.LogAdPaid(Ad());
        EXPECT_EQ(Sent(), c.Sent) << c.StoredBefore << " " << c.Duplicates;
        EXPECT_EQ(prefs.Prefs.GetInt(TestMarketing::PP_AD_IMPRESSION_COUNT), c.StoredBefore + 1);
    }
}

TEST_F(MarketingTest, FirstPaymentOnlyWhenAsked) {
    Init(false, true);
    PurchaseResult p;
    p.ProductId = "gems";
    p.TransactionId = "tx";
    p.LocalizedPrice = 2;
    p.LocalizedCurrencyISO = "EUR";
    marketing.LogPaymentVerified(p);
    // The second payment sends nothing: the stored flag marks the first as done, and this mode
    // leaves out the ordinary payment events.
    marketing.LogPaymentVerified(p);
    EXPECT_EQ(Sent(), std::vector<std::string>{"event pay_first []"});
    EXPECT_EQ(prefs.Prefs.GetInt(TestMarketing::PP_FIRST_PAYMENT_KEY), 1);
}

TEST_F(MarketingTest, EveryPaymentWithTheStandardParameters) {
    Init(false, false);
    PurchaseResult p;
    p.ProductId = "gems";
    p.TransactionId = "tx";
    p.LocalizedPrice = 2;
    p.LocalizedCurrencyISO = "EUR";
    marketing.LogPaymentVerified(p);
    marketing.LogPaymentVerified(p);
    const std::string pay = R"(event pay [value=2d,currency="EUR",transaction_id="tx",item_id="gems"])";
    // The first-payment event goes out ahead of the payment and has no parameters, whereas for ads
    // the first-time event follows the ad.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"event pay_first []", pay, pay}));
}

TEST_F(MarketingTest, ATestersPartOnlyLogs) {
    Init(false, false, true);
    marketing.SendCustomEvent("custom");
    EXPECT_TRUE(Sent().empty());
    // A tester's marketing part doesn't even start the dependency check, so nothing is left
    // waiting in a buffer.
    EXPECT_EQ(sdk->Checks, 0);
    EXPECT_TRUE(log.Has("[Firebase Marketing]  [Tester] Report event: custom"));
}

TEST_F(FirebaseTest, AutoDataSenderByStoredStateAndVersion) {
    struct Case {
        const char* Name;
        bool HasCache;
        std::optional<std::string> StoredVersion;
        bool NeverUpdated; // the device says installed and updated at the same time
        std::vector<std::string> Props;
        std::string VersionAfter;
    };
    // Without the cache flag, equal install and update times mean a first install, while a later
    // update time means a reinstall, which leaves out the two "first" properties. With the flag
    // set, only the version counts: the same one sends nothing, another sends the version and the
    // update date.
    const Case cases[] = {
        {"first install",
         false,
         std::nullopt,
         true,
         {"first_install_date", "last_install_date", "first_game_version=1.4", "current_game_version=1.4",
          "last_update_date"},
         "1.4"},
        {"reinstall after an update",
         false,
         std::nullopt,
         false,
         {"last_install_date", "current_game_version=1.4", "last_update_date"},
         "1.4"},
        {"same version", true, "1.4", true, {}, "1.4"},
        {"updated", true, "1.3", true, {"current_game_version=1.4", "last_update_date"}, "1.4"},
    };
    for (const auto& c : cases) {
        // Each Send stores the cache flag and version, so without this wipe the reinstall row
        // would look like a known install.
        prefs.Prefs.DeleteAll();
        if (c.HasCache) prefs.Prefs.SetInt(Product::AutoDataSender::PP_HAS_CACHE, 1);
        if (c.StoredVersion)
            prefs.Prefs.SetString(Product::AutoDataSender::PP_GAME_VERSION, *c.StoredVersion);
        device.Times =
            KestroModules::Common::Utils::IDeviceBridge::InstallTimes{1000, c.NeverUpdated ? 1000 : 2000};
        FakeFirebaseSdk fake;
        // The clock is passed in to make dates predictable: 86400 seconds is one day after the
        // epoch, 1970-01-02T00:00:00Z.
        Product::AutoDataSender sender(fake, prefs.Prefs, &device, "1.4", [] { return std::time_t(86400); });
        sender.Send(Config());
        std::vector<std::string> props;
        for (const auto& call : fake.Calls) {
            // Dates are the clock's time; versions are shown with their value.
            if (call.find("_date=") != std::string::npos) {
                EXPECT_NE(call.find("=1970-01-02T00:00:00Z"), std::string::npos) << call;
                // Skips the five characters of "prop " and stops before the equals sign: in "prop
                // last_update_date=1970..." that sign is at 21, and 21 - 5 = 16 characters make up
                // the name.
                props.push_back(call.substr(5, call.find('=') - 5));
            } else {
                props.push_back(call.substr(5));
            }
        }
        EXPECT_EQ(props, c.Props) << c.Name;
        // The current version and the flag are stored in every row, so the next launch with this
        // version has nothing to send.
        EXPECT_EQ(prefs.Prefs.GetString(Product::AutoDataSender::PP_GAME_VERSION), c.VersionAfter) << c.Name;
        EXPECT_EQ(prefs.Prefs.GetInt(Product::AutoDataSender::PP_HAS_CACHE), 1) << c.Name;
    }
}

TEST_F(FirebaseTest, OffAndroidItIsNeverAFirstInstall) {
    // The install times can only be asked for on Android. Elsewhere the answer is no, even with
    // empty preferences.
    device.Android = false;
    FakeFirebaseSdk fake;
    Product::AutoDataSender sender(fake, prefs.Prefs, &device, "1.4");
    EXPECT_FALSE(sender.IsFirstInstall());
    EXPECT_TRUE(log.Has("OS is no Android, return default values"));
}

TEST_F(FirebaseTest, TesterIsMarked) {
    auto c = Config();
    c.IsTester = true;
    FakeFirebaseSdk fake;
    // Flag and matching version suppress the install properties, which leaves the tester mark as
    // the only call.
    prefs.Prefs.SetInt(Product::AutoDataSender::PP_HAS_CACHE, 1);
    prefs.Prefs.SetString(Product::AutoDataSender::PP_GAME_VERSION, "1.4");
    Product::AutoDataSender(fake, prefs.Prefs, &device, "1.4").Send(c);
    EXPECT_EQ(fake.Calls, std::vector<std::string>{"prop is_tester=true"});
}

} // namespace
