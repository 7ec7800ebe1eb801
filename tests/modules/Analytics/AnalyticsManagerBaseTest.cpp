/*
 * Sends events, warnings, payments, ad revenue, tutorial steps and properties through an analytics
 * manager and checks what reaches each service and in what order. The manager fills one shared
 * event record and passes it to its providers in turn. A fake SDK and the dummy's log write into
 * the same trace, which makes their relative order visible. The fixture's Init clears the trace
 * and the SDK's calls, so set-up traffic doesn't show in the results.
 */
#include "modules/Analytics/AnalyticsManagerBase.h"

#include "modules/Ads/AdInfoPaid.h"
#include "modules/Analytics/AnalyticsAdjustBase.h"
#include "modules/Analytics/AnalyticsExtensions.h"
#include "modules/Analytics/Providers/AnalyticsProviderDtd.h"
#include "modules/Payments/PurchaseResult.h"
#include "tests/modules/support/FakeAnalyticsSdks.h"
#include "tests/modules/support/ModulesTestSupport.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace KestroModules::Analytics;
using KestroModules::Ads::AdInfoPaid;
using KestroModules::Payments::EStatus;
using KestroModules::Payments::PurchaseResult;
using namespace ModulesTests;

namespace {

// Gives the tests access to the protected record and send step, and supplies the event names that
// the base class asks for when it logs warnings and errors.
class TestManager final : public AnalyticsManagerBase {
public:
    // StartNew has to come first, as the record is reused and would otherwise still hold the
    // previous event's parameters.
    void Event(std::string_view name, int value) {
        _dto.StartNew(name);
        _dto.AddParam("v", value);
        SendDtoToProviders();
    }
    // Lets a test check that logging a warning leaves the main record alone.
    const AnalyticsEventDto& Main() const { return _dto; }
    using AnalyticsManagerBase::SetCustomProperty;

protected:
    std::string_view EventNameWarning() const override { return "warning"; }
    std::string_view EventNameError() const override { return "error"; }
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModulesLogger::SubscribeEvLogDummy(
            [this](ELogTag, std::string_view m) { trace.push_back("dummy: " + std::string(m)); });
        // The fake holds a plain pointer into the fixture, while its own Calls list is kept
        // separately; that is why Init clears both.
        dtd->Trace = &trace;
    }
    void Init(bool dummy = true) {
        AnalyticsManagerConfig c;
        c.IsDtdOn = true;
        c.IsDummyOn = dummy;
        c.DtdSdk = dtd;
        c.DtdAppKey = "00000000-1111-2222-3333-444444444444";
        c.DtdLogLevel = ELogLevel::Info;
        manager.Init(std::move(c));
        trace.clear();
        dtd->Calls.clear();
    }

    LogRecorder log;
    std::vector<std::string> trace;
    std::shared_ptr<FakeDtdSdk> dtd = std::make_shared<FakeDtdSdk>();
    TestManager manager;
};

TEST_F(AnalyticsManagerTest, EventsReachTheFirstServiceThenTheDummy) {
    Init();
    ASSERT_EQ(manager.GetProviders().size(), 2u);
    manager.Event("loc_start", 5);
    EXPECT_EQ(trace, (std::vector<std::string>{"dtd: event loc_start [v=5]",
                                               "dummy: [Dummy] Event loc_start\nv: 5"}));
    // The count goes up once per event, not once per provider that received it.
    EXPECT_EQ(manager.CreatedEventsCount(), 1);
}

TEST_F(AnalyticsManagerTest, FirstServiceIsSetUpWithItsKeyAndLevel) {
    AnalyticsManagerConfig c;
    c.IsDtdOn = true;
    c.IsTester = true;
    c.DtdSdk = dtd;
    c.DtdAppKey = "00000000-1111-2222-3333-444444444444";
    c.DtdLogLevel = ELogLevel::Verbose;
    manager.Init(std::move(c));
    // The whole sequence matters: the SDK is started before it is told about the tester or the log
    // level, and the user id is requested last. Verbose arrives as 5, see ToDtd below.
    EXPECT_EQ(dtd->Calls, (std::vector<std::string>{"init level=5 tracking=true", "tester", "log_level 5",
                                                    "get_user_id"}));
    EXPECT_EQ(dtd->Key, "00000000-1111-2222-3333-444444444444");
}

TEST_F(AnalyticsManagerTest, WarningsCarryTheMessageAndAShortCopyCutAtACodePoint) {
    Init(false);
    // Puts a known event into the main record, to be compared after the warnings.
    manager.Event("main", 1);
    dtd->Calls.clear();
    const std::string longMsg(250, 'a');
    // 99 letters then a two-byte letter: the 100th code point ends at byte 101.
    const std::string utf8 = std::string(99, 'b') + "\xC3\xA9" + "tail";
    manager.LogWarning("Web", longMsg);
    manager.LogError("Saves", "short");
    manager.LogWarning("Ui", utf8);
    ASSERT_EQ(dtd->Calls.size(), 3u);
    // The full text is sent along with a copy limited to 100 code points, so 250 letters become
    // 100. A short message appears twice unchanged.
    EXPECT_EQ(dtd->Calls[0], "event warning [tag=\"Web\",msg2=\"" + longMsg + "\",msg2_short=\"" +
                                 std::string(100, 'a') + "\"]");
    EXPECT_EQ(dtd->Calls[1], "event error [tag=\"Saves\",msg2=\"short\",msg2_short=\"short\"]");
    // The limit counts code points, not bytes: 99 letters and one two-byte letter make 100 code
    // points in 101 bytes. Cutting at byte 100 would split that letter and leave invalid UTF-8.
    EXPECT_EQ(dtd->Calls[2], "event warning [tag=\"Ui\",msg2=\"" + utf8 + "\",msg2_short=\"" +
                                 std::string(99, 'b') + "\xC3\xA9\"]");
    // Warnings and errors are built in a record of their own and don't add to the event count,
    // which still stands at the one main event.
    EXPECT_EQ(manager.Main().Name(), "main");
    EXPECT_EQ(manager.CreatedEventsCount(), 1);
}

TEST_F(AnalyticsManagerTest, PaymentsAreRoutedByTheirOutcome) {
    struct Case {
        const char* Name;
        EStatus Status;
        bool Restored;
        bool PriceError;
        std::vector<std::string> Calls;
        int Counted;
    };
    // Only a fresh purchase with a known price is reported as a payment. An unknown price or a
    // failure becomes payment_unverified with its reason, and restored or cancelled purchases send
    // nothing and aren't counted.
    const Case cases[] = {
        {"success", EStatus::Succeed, false, false, {"payment tx-1 1.99 gems USD"}, 1},
        {"restored", EStatus::Succeed, true, false, {}, 0},
        {"price unknown",
         EStatus::Succeed,
         false,
         true,
         {"event payment_unverified [product=\"gems\",issue=\"Xsolla price is null\"]"},
         1},
        {"failed",
         EStatus::Failed,
         false,
         false,
         {"event payment_unverified [product=\"gems\",issue=\"purchase failed [Store: declined]\"]"},
         1},
        {"cancelled", EStatus::Canceled, false, false, {}, 0},
    };
    Init(false);
    for (const auto& c : cases) {
        dtd->Calls.clear();
        // Sets the event count back to zero, so Counted holds for this row alone; the clear after
        // it removes the resulting flush call.
        manager.SendBufferedEvents();
        dtd->Calls.clear();
        PurchaseResult p;
        p.Status = c.Status;
        p.IsRestored = c.Restored;
        p.IsPriceGetError = c.PriceError;
        p.ProductId = "gems";
        p.TransactionId = "tx-1";
        p.LocalizedPrice = 1.99;
        p.LocalizedCurrencyISO = "USD";
        // No expected call contains this text, so a receipt leaking into an event would fail the
        // comparison.
        p.StoreReceipt = "RECEIPT";
        if (c.Status == EStatus::Failed) p.Error = "[Store: declined]";
        manager.LogPayment(p);
        EXPECT_EQ(dtd->Calls, c.Calls) << c.Name;
        EXPECT_EQ(manager.CreatedEventsCount(), c.Counted) << c.Name;
    }
}

TEST_F(AnalyticsManagerTest, AdRevenueSkipsTheFirstServiceForMaxAndNeverReachesTheDummy) {
    Init();
    AdInfoPaid ad{
        "unit-7", "net", "menu", 0.02, AdInfoPaid::EPlatform::Max, KestroModules::Ads::EAdFormat::Rewarded};
    manager.LogAdPaid(ad);
    // The dummy is on, yet the trace is empty: it gets no ad revenue, and the first service is
    // skipped for this platform.
    EXPECT_TRUE(trace.empty());
    ad.Platform = AdInfoPaid::EPlatform::PlayOn;
    manager.LogAdPaid(ad);
    EXPECT_EQ(trace, std::vector<std::string>{"dtd: ad net 0.02 menu unit-7"});
    // Both ads count, including the one that reached neither service.
    EXPECT_EQ(manager.CreatedEventsCount(), 2);
}

TEST_F(AnalyticsManagerTest, TutorialStepsAndTheirFirstServiceNumbers) {
    Init(false);
    // Step 0 is sent as -1 whether or not it is last, so the zero test wins over the last-step
    // test. Step 3 is sent as -2 when last and as 3 otherwise.
    const std::tuple<int, bool, int> cases[] = {{0, true, -1}, {0, false, -1}, {3, true, -2}, {3, false, 3}};
    for (const auto& [step, last, sent] : cases) {
        dtd->Calls.clear();
        manager.LogOnBoarding(step, last);
        EXPECT_EQ(dtd->Calls, std::vector<std::string>{"tutorial " + std::to_string(sent)}) << step << last;
    }
    EXPECT_EQ(manager.CreatedEventsCount(), 0);
}

TEST_F(AnalyticsManagerTest, SendBufferedEventsResetsTheCount) {
    Init(false);
    manager.Event("a", 1);
    manager.Event("b", 2);
    manager.SendBufferedEvents();
    EXPECT_EQ(manager.CreatedEventsCount(), 0);
    EXPECT_EQ(dtd->Calls.back(), "flush");
}

TEST_F(AnalyticsManagerTest, PropertiesKeepTheirTypes) {
    Init();
    manager.SetCustomProperty("saves_lost", true);
    manager.SetCustomProperty("n", 3);
    // The bool must arrive as a bool, not as 1; each sink writes it in its own spelling.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"dtd: prop saves_lost=true", "dummy: [Dummy] Prop saves_lost:True",
                                        "dtd: prop n=3", "dummy: [Dummy] Prop n:3"}));
}

TEST_F(AnalyticsManagerTest, PartsSwitchedOnWithoutWhatTheyNeedAreContractErrors) {
    // Builds a new manager and config for each check, so a single switch is on at a time and
    // nothing it needs has been supplied.
    const auto init = [](auto setup) {
        TestManager m;
        AnalyticsManagerConfig c;
        setup(c);
        m.Init(std::move(c));
    };
    EXPECT_THROW(init([](AnalyticsManagerConfig& c) { c.IsAdjustOn = true; }), std::logic_error);
    EXPECT_THROW(init([](AnalyticsManagerConfig& c) { c.IsFirebaseMarketingOn = true; }), std::logic_error);
    EXPECT_THROW(init([](AnalyticsManagerConfig& c) { c.IsDtdOn = true; }), std::logic_error);
    EXPECT_THROW(init([](AnalyticsManagerConfig& c) { c.IsFirebaseGameEventsOn = true; }), std::logic_error);
}

TEST_F(AnalyticsManagerTest, UserIdArrivesFromAnotherThreadWhole) {
    EXPECT_EQ(manager.GetDtdUserId(), std::nullopt); // before Init
    Init(false);
    // Init only asks for the id; the SDK keeps the callback and may answer later, from a thread of
    // its own.
    ASSERT_TRUE(dtd->UserIdCallback);
    // Long enough that common standard libraries keep it on the heap, so a read in the middle of a
    // write would be likely to show.
    const std::string id(64, 'u');
    // Holds the writer back until the reader is about to start, to make the two overlap.
    std::atomic<bool> go{false};
    std::thread sdkThread([&] {
        while (!go)
            std::this_thread::yield();
        dtd->UserIdCallback(id);
    });
    go = true;
    std::optional<std::string> seen;
    // The bound keeps the test from hanging. An empty result is fine here; what counts is that an
    // id, once seen, is complete.
    for (int i = 0; i < 1000000 && !seen; ++i) {
        seen = manager.GetDtdUserId();
        if (seen) {
            EXPECT_EQ(*seen, id);
        }
    }
    sdkThread.join();
    // After the join the callback has finished, so the id must be there even if the loop ran out
    // before seeing it.
    EXPECT_EQ(manager.GetDtdUserId(), id);
}

TEST(AnalyticsExtensions, ToDtdAddsTwo) {
    EXPECT_EQ(AnalyticsExtensions::ToDtd(ELogLevel::Error), 2);
    EXPECT_EQ(AnalyticsExtensions::ToDtd(ELogLevel::Warning), 3);
    EXPECT_EQ(AnalyticsExtensions::ToDtd(ELogLevel::Info), 4);
    EXPECT_EQ(AnalyticsExtensions::ToDtd(ELogLevel::Verbose), 5);
    // A level outside the enum throws instead of being shifted and passed on to the SDK.
    EXPECT_THROW(AnalyticsExtensions::ToDtd(static_cast<ELogLevel>(7)), std::out_of_range);
}

} // namespace
