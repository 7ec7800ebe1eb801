/*
 * Tests the loading and privacy splashes, built into a bare scene without the rest of the game.
 * The fixture resets the static clock and scheduler, and Frames then advances the one and pumps
 * the other, so delays pass without real waiting. The loading tests cover nested shows, the
 * percentage text and the delayed hide; the privacy tests cover which stored values skip the
 * splash and what its buttons do. Preferences live in a temporary directory, and opened addresses
 * go to a recorder instead of the desktop.
 */
#include "engine/Preferences.h"
#include "engine/Scene/Scene.h"
#include "engine/Tasks/Scheduler.h"
#include "engine/Time.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Label.h"
#include "game/UI/Splashes/UiLoadingSplash.h"
#include "game/UI/Splashes/UiPrivacyPolicySplash.h"
#include "game/UI/Splashes/UiSplashesLayout.h"
#include "tests/engine/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Game::UI::Splashes;

// Keeps the addresses in call order and reports success. Each is copied, since a string_view does
// not own its text.
struct RecordingOpener final : Engine::IDesktopOpener {
    std::vector<std::string> Urls;
    bool OpenUrl(std::string_view url) override {
        Urls.emplace_back(url);
        return true;
    }
    bool OpenFolder(const std::filesystem::path&) override { return true; }
};

struct SplashTest : ::testing::Test {
    EngineTests::TempDir home;
    Engine::Scene scene;
    SplashTest() {
        Engine::Time::Reset();
        Engine::Scheduler::Reset();
    }
    // This body runs before the members are destroyed, so the scheduler is reset while the scene
    // still exists.
    ~SplashTest() override { Engine::Scheduler::Reset(); }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            // The clock moves first, so a task pumped in this frame sees the frame's new time.
            Engine::Time::Advance(dt);
            Engine::Scheduler::Pump();
        }
    }
};

TEST_F(SplashTest, LoadingSplashCountsItsShows) {
    UiLoadingSplash& splash = UiSplashesLayout::BuildLoading(scene);
    splash.Hide();
    // A counter that went to -1 here would swallow the next show.
    EXPECT_EQ(splash.ShowCounter(), 0) << "a hide without a show";
    EXPECT_FALSE(splash.Object().ActiveSelf());
    splash.Show();
    // Two shows need two hides: the counter goes 2, 1, 0, and the object turns inactive only at 0.
    splash.Show();
    splash.Hide();
    EXPECT_TRUE(splash.Object().ActiveSelf());
    splash.Hide();
    EXPECT_FALSE(splash.Object().ActiveSelf());
}

TEST_F(SplashTest, ProgressShowsAWholePercentage) {
    UiLoadingSplash& splash = UiSplashesLayout::BuildLoading(scene);
    const std::pair<float, const char*> cases[] = {{0, "0%"}, {0.25f, "25%"}, {0.654f, "65%"}, {1, "100%"}};
    for (const auto& [progress, text] : cases) {
        splash.SetProgress(progress);
        EXPECT_EQ(scene.Get(splash._infoText)->GetComponent<Engine::Label>()->Text(), text) << progress;
    }
}

// The hide after start-up counts real time: a stopped game clock does not keep the splash up.
TEST_F(SplashTest, DelayedHideRunsOnRealTime) {
    UiLoadingSplash& splash = UiSplashesLayout::BuildLoading(scene);
    splash.Show();
    Engine::Time::SetScale(0);
    // Three frames of 1/60 s make 0.05 s, short of the 0.1 s delay; five more make about 0.133 s,
    // past it.
    splash.StartDelayedHide(0.1f);
    Frames(3);
    EXPECT_TRUE(splash.Object().ActiveSelf());
    Frames(5);
    EXPECT_FALSE(splash.Object().ActiveSelf());
    Engine::Time::SetScale(1);
}

struct PrivacyCase {
    const char* Name;
    // Empty means the key is never written, which is a different case from a stored 0.
    std::optional<int> Stored;
    bool Shown;
};

class PrivacyStates : public SplashTest, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(PrivacyStates, ShownUnlessAcceptedBefore) {
    Engine::Preferences prefs(home.Path() / "prefs.json");
    if (GetParam().Stored) prefs.SetInt(UiPrivacyPolicySplash::PP_KEY, *GetParam().Stored);
    UiPrivacyPolicySplash& splash = UiSplashesLayout::BuildPrivacy(scene);
    splash.Setup("https://example.com/terms", "https://example.com/policy", &prefs,
                 std::make_shared<RecordingOpener>());
    const auto shown = splash.Show();
    // The task is finished at once when the splash is skipped, and still pending while it waits
    // for an answer.
    EXPECT_EQ(shown.IsDone(), !GetParam().Shown);
    EXPECT_EQ(splash.Object().ActiveSelf(), GetParam().Shown);
}

// Only a stored 1 counts as accepted; no value, 0 and 2 each bring the splash up.
INSTANTIATE_TEST_SUITE_P(Preferences, PrivacyStates,
                         ::testing::Values(PrivacyCase{"absent", std::nullopt, true},
                                           PrivacyCase{"accepted", 1, false}, PrivacyCase{"two", 2, true},
                                           PrivacyCase{"zero", 0, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SplashTest, DocumentsOpenWithoutConfirmingAndAcceptIsOnDiskAtOnce) {
    const auto file = home.Path() / "prefs.json";
    Engine::Preferences prefs(file);
    auto opener = std::make_shared<RecordingOpener>();
    UiPrivacyPolicySplash& splash = UiSplashesLayout::BuildPrivacy(scene);
    splash.Setup("https://example.com/terms", "https://example.com/policy", &prefs, opener);
    const auto shown = splash.Show();
    auto click = [&](Engine::ObjectHandle h) { scene.Get(h)->GetComponent<Engine::Button>()->Click(); };
    for (int i = 0; i < 3; ++i) {
        click(splash._termsButton);
        click(splash._policyButton);
        // Gives the pending task a chance to finish, so a document click taken for consent would
        // show in the check after the loop.
        Frames(2);
    }
    EXPECT_FALSE(shown.IsDone());
    EXPECT_EQ(opener->Urls.size(), 6u);
    EXPECT_EQ(opener->Urls[0], "https://example.com/terms");
    EXPECT_EQ(opener->Urls[1], "https://example.com/policy");

    click(splash._confirmButton);
    Frames(2);
    EXPECT_TRUE(shown.IsDone());
    EXPECT_FALSE(splash.Object().ActiveSelf());
    // A second Preferences reads the file while the first is still alive, so a value kept in
    // memory until destruction would not be found.
    EXPECT_EQ(Engine::Preferences(file).GetInt(UiPrivacyPolicySplash::PP_KEY), 1) << "written through";
}

} // namespace
