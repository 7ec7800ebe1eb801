/*
 * Plays an ads manager through rewarded, interstitial, audio and offer wall calls on a clock the
 * tests advance by hand, then checks return values, events and log texts. The fixture's Init
 * configures the manager, subscribes to its start and finish events and clears the log, so a test
 * normally sees only what it caused itself. With no provider handed in, dummies answer the
 * requests. Tests that need a special provider or a production config call the manager's own Init
 * instead.
 */
#include "modules/Ads/AdsManager.h"

#include "tests/modules/support/ModulesTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace KestroModules::Ads;
using namespace ModulesTests;

namespace {

// A rewarded and interstitial provider that refuses every request.
class RefusingProvider final : public RvIntProviders::RvIntAdProviderBase {
public:
    // Counts the rewarded requests that reached the provider, so a test can tell a refusal by the
    // provider from one made earlier by the manager.
    int Requests = 0;
    void Init() override {}
    // The comma operator counts the request first and then yields false.
    bool TryStartShowRewarded() override { return ++Requests, false; }
    bool TryStopShowRewarded() override { return false; }
    bool TryShowInterstitialIfLoaded() override { return false; }
    bool TryStartShowInterstitial() override { return false; }
};

// The recorder and the clock are declared before the manager, so they are built first and
// destroyed after it.
class AdsManagerTest : public ::testing::Test {
protected:
    void Init(bool rewarded = true, bool interstitial = true, bool audio = true, bool offerWall = true) {
        AdsManagerConfig c;
        // A rewarded dummy loads for these 1.5 seconds; the times passed to clock.Run below are
        // chosen around that limit.
        c.DummyProcessTimeSec = 1.5f;
        c.IsRewarded = rewarded;
        c.IsInterstitial = interstitial;
        c.IsAudioAd = audio;
        c.IsOfferWallAd = offerWall;
        ads.Init(c);
        // Both handlers write to one list, so the order between start and finish events can be
        // checked too.
        ads.EvAdBeforeStart.Subscribe(
            [this](EAdFormat f) { events.push_back("before " + std::string(EnumName(f))); });
        ads.EvAdFinished.Subscribe([this](EAdFormat f, const std::string& e) {
            events.push_back("finished " + std::string(EnumName(f)) + " '" + e + "'");
        });
        // Drops what initialization logged, so a later log.Has can't be satisfied by a set-up
        // message.
        log.Clear();
    }

    LogRecorder log;
    FrameClock clock;
    AdsManager ads;
    std::vector<std::string> events;
};

TEST_F(AdsManagerTest, DummyRewardedLoadsThenShowsForHalfASecond) {
    Init();
    ASSERT_TRUE(ads.TryStartRewarded());
    // Stops 0.05 s short of the 1.5 s load; the next run ends at 1.55 s, so the start event must
    // fall between the two.
    clock.Run(1.45, 0.05);
    EXPECT_TRUE(events.empty());
    clock.Run(0.1, 0.05);
    EXPECT_EQ(events, std::vector<std::string>{"before Rewarded"});
    EXPECT_TRUE(ads.IsAnyAdShowing());
    // Now at 1.95 s, with the ad due to close at 1.5 + 0.5 = 2.0 s; the run after the check ends
    // at 2.1 s.
    clock.Run(0.4, 0.05);
    EXPECT_FALSE(ads.IsRewardedResultReady());
    clock.Run(0.15, 0.05);
    // The empty quotes hold the error text, which is empty on success.
    EXPECT_EQ(events, (std::vector<std::string>{"before Rewarded", "finished Rewarded ''"}));
    EXPECT_TRUE(ads.IsRewardedResultReady());
    EXPECT_TRUE(ads.IsRewardedSucceed());
    EXPECT_EQ(ads.GetErrorMsg(), "");
    EXPECT_TRUE(log.Has("[Dummy] rewarded is loaded"));
    EXPECT_TRUE(log.Has("[Dummy] rewarded is shown"));
    EXPECT_TRUE(log.Has("Rewarded finished with success"));
    EXPECT_TRUE(log.Has("Rewarded is succeed"));
}

TEST_F(AdsManagerTest, OneRewardedAtATime) {
    Init();
    ASSERT_TRUE(ads.TryStartRewarded());
    EXPECT_FALSE(ads.TryStartRewarded());
    EXPECT_TRUE(log.Has("Rewarded is already showing"));
    clock.Run(1.6, 0.05); // on screen now
    // Without this the message from the first refusal would still be there, and the two reasons
    // for refusing could not be told apart.
    log.Clear();
    EXPECT_FALSE(ads.TryStartRewarded());
    EXPECT_FALSE(log.Has("Rewarded is already showing")); // refused because an ad is showing
    // Stopping works only during loading; once the ad is on screen the call returns false and the
    // ad plays on.
    EXPECT_FALSE(ads.TryStopRewarded());
    EXPECT_TRUE(log.Has("Rewarded can't be stopped"));
    clock.Run(0.6, 0.05);
    EXPECT_TRUE(ads.TryStartRewarded()); // a held result does not block a new request
}

TEST_F(AdsManagerTest, StopWhileLoadingEndsWithoutAResult) {
    Init();
    ASSERT_TRUE(ads.TryStartRewarded());
    clock.Run(1.0, 0.05);
    EXPECT_TRUE(ads.TryStopRewarded());
    EXPECT_TRUE(log.Has("Rewarded was stopped"));
    // Long enough for the load and the show (2.0 s together) had the stopped request still been
    // alive.
    clock.Run(3.0, 0.05);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads.IsRewardedResultReady());
    // Stopping with nothing in progress counts as success and is only logged.
    EXPECT_TRUE(ads.TryStopRewarded());
    EXPECT_TRUE(log.Has("Rewarded has been already stopped"));
    // With no result held, the answer is false plus a log line, not an exception.
    EXPECT_FALSE(ads.IsRewardedSucceed());
    EXPECT_TRUE(log.Has("_isRewardedSucceed is null"));
}

TEST_F(AdsManagerTest, InterstitialClosesTheAudioAdBeforeItStarts) {
    Init();
    ASSERT_TRUE(ads.TryPlayAudioAd());
    log.Clear();
    // Subscribed after the fixture's handler, so its entry comes second. It looks at the log while
    // the start event is being raised, which proves that the audio ad was closed before the event
    // and not just before the call returned.
    ads.EvAdBeforeStart.Subscribe(
        [this](EAdFormat) { events.push_back(log.Has("[Dummy] Audio ad canceled") ? "closed" : "open"); });
    ASSERT_TRUE(ads.TryStartShowInterstitial());
    // No clock run was needed: the interstitial dummy raises its start event inside the call,
    // unlike the rewarded one, which loads first.
    EXPECT_EQ(events, (std::vector<std::string>{"before Interstitial", "closed"}));
    EXPECT_FALSE(ads.TryPlayAudioAd());
    clock.Run(1.6, 0.05);
    EXPECT_EQ(events.back(), "finished Interstitial ''");
    EXPECT_TRUE(log.Has("Interstitial Ad finished. "));
}

TEST_F(AdsManagerTest, SwitchedOffFormatsAreRefusedWithTheirMessages) {
    Init(false, false, false, false);
    // Wrapping the calls in std::function<void()> lets methods with different return types share
    // one table.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[this] { ads.TryStartRewarded(); }, "Rewarded ads are disabled"},
        {[this] { ads.TryStopRewarded(); }, "Rewarded ads are disabled"},
        {[this] { ads.TryStartShowInterstitial(); }, "Interstitial ads are disabled"},
        {[this] { ads.TryShowLoadedInterstitial(); }, "Interstitial ads are disabled"},
        {[this] { ads.TryPlayAudioAd(); }, "Audio ads are disabled"},
        {[this] { ads.CloseAudioAd(); }, "Audio ads are disabled"},
        {[this] { ads.ShowOfferWall(); }, "OfferWall ads are disabled"},
        {[this] { ads.PopOfferWallReward(); }, "OfferWall ads are disabled"},
    };
    for (const auto& [call, message] : cases) {
        // The message is compared as well as the type, so a plain EXPECT_THROW would not do.
        // ADD_FAILURE is not fatal, and the remaining cases still run.
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST_F(AdsManagerTest, AShowingAdIsTestedBeforeTheRewardedSwitch) {
    // Rewarded is off here, so TryStartRewarded would throw if that switch were tested first.
    Init(false, true);
    ASSERT_TRUE(ads.TryStartShowInterstitial());
    EXPECT_FALSE(ads.TryStartRewarded()); // no error while the interstitial is on screen
}

TEST_F(AdsManagerTest, ARefusedRewardedRequestResetsTheShowingFlag) {
    AdsManagerConfig c;
    c.IsRewarded = true;
    auto provider = std::make_unique<RefusingProvider>();
    // Taken before the move, because the unique_ptr is empty afterwards; the manager owns the
    // provider from then on.
    auto* refusing = provider.get();
    AdsManager::Providers p;
    p.RvInt = std::move(provider);
    ads.Init(c, std::move(p));
    // If the refusal left the flag set, the second call would stop in the manager, with one
    // request counted and the "already showing" message logged.
    EXPECT_FALSE(ads.TryStartRewarded());
    EXPECT_FALSE(ads.TryStartRewarded());
    EXPECT_EQ(refusing->Requests, 2); // the second request reached the provider again
    EXPECT_FALSE(log.Has("Rewarded is already showing"));
}

TEST_F(AdsManagerTest, ProductionRefusesTheDummies) {
    struct Case {
        bool Rewarded, Audio, OfferWall;
        const char* Message;
    };
    // Each row switches on a single dummy format, so just one of the three messages can be the
    // cause.
    const Case cases[] = {
        {true, false, false,
         "Production rewarded and interstitial ads enabled when there is no appropriate provider"},
        {false, true, false, "Production Audio ads enabled when there is no appropriate provider"},
        {false, false, true, "Production OfferWall ads enabled when there is no appropriate provider"},
    };
    for (const auto& c : cases) {
        // A new manager for each row keeps a failed Init from affecting the next one.
        AdsManager m;
        AdsManagerConfig cfg;
        cfg.IsProduction = true;
        cfg.IsRewarded = c.Rewarded;
        cfg.IsAudioAd = c.Audio;
        cfg.IsOfferWallAd = c.OfferWall;
        try {
            m.Init(cfg);
            ADD_FAILURE() << "no error for " << c.Message;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.Message);
        }
    }
}

TEST_F(AdsManagerTest, OfferWallAndAudioDummies) {
    Init();
    EXPECT_TRUE(ads.IsAudioAdReady());
    ads.SetAudioAdPause(true);
    EXPECT_TRUE(ads.IsAnyOfferWallRewardReady());
    EXPECT_EQ(ads.PopOfferWallReward(), 1);
    ads.ShowOfferWall();
    // Texts are compared in call order. ShowOfferWall accounts for the last two: it cancels audio
    // before showing the wall, and logs that even though no audio ad was started here.
    EXPECT_EQ(
        log.Texts(ModulesLogger::EEvent::Dummy),
        (std::vector<std::string>{"[Dummy] Audio ad Ready", "[Dummy] Audio ad is paused: True",
                                  "[Dummy] OfferWall ad reward is ready", "[Dummy] OfferWall ad pop reward",
                                  "[Dummy] Audio ad canceled", "[Dummy] OfferWall ad is shown"}));
}

TEST(AdInfoPaid, Texts) {
    AdInfoPaid ad{"id1", "net", "menu", 0.25, AdInfoPaid::EPlatform::Max, EAdFormat::Rewarded};
    EXPECT_EQ(ad.GetPlatformName(), "AppLovin");
    EXPECT_EQ(ad.GetFormatName(), "Rewarded");
    EXPECT_EQ(
        ad.ToString(),
        "AdInfoPaid. AdIdentifier: id1. Network: net. Placement: menu, Provider: Max, Platform: Rewarded, "
        "Revenue: 0.25");
    // A value outside the enum must throw, not yield some default name.
    ad.Platform = static_cast<AdInfoPaid::EPlatform>(5);
    EXPECT_THROW(ad.GetPlatformName(), std::out_of_range);
}

} // namespace
