#include "engine/LogStream.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Human/Events/HumanEndGameEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/HeaderPanel/UiHeaderPanel.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/Upgrade/UiUpgradeScreen.h"
#include "game/World/WorldLoc.h"
#include "tests/game/UI/GameUiRig.h"
#include "uikit/Buttons/UiButton.h"

#include <gtest/gtest.h>

using namespace Game;
using Game::Testing::GameUiRig;
using UI::EndGame::UiEndGameScreen;
using UI::FooterPanel::UiFooterPanel;
using UI::GamePlay::UiGameplayScreen;
using UI::HeaderPanel::UiHeaderPanel;
using UI::Main::UiFightScreen;

namespace {

class ScreenFlowTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::LogStream::SetEcho(false); }
    void TearDown() override { Engine::LogStream::SetEcho(true); }

    // Which of the main screens are shown, as one text: header, footer, fight, gameplay, end.
    static std::string Shown(GameUiRig& rig) {
        std::string s;
        s += rig.Screen<UiHeaderPanel>().IsShown() ? 'H' : '-';
        s += rig.Screen<UiFooterPanel>().IsShown() ? 'F' : '-';
        s += rig.Screen<UiFightScreen>().IsShown() ? 'P' : '-';
        s += rig.Screen<UiGameplayScreen>().IsShown() ? 'G' : '-';
        s += rig.Screen<UiEndGameScreen>().IsShown() ? 'E' : '-';
        return s;
    }
    static void Decide(GameUiRig& rig, bool isWin) {
        rig.Quib().Pools().GetNfSignalWrite<Features::Human::Events::HumanEndGameEv>().AddNf().Set(
            rig.Service<LocService>().CurrentArea(), rig.Service<LocService>().CurrentLoc(), 1, isWin, 12.f,
            1);
    }
    static bool IsPlaying(GameUiRig& rig) { return rig.Service<BattleService>().IsPlayMode(); }
};

// With the tutorial done, the header, footer and fight screen come in the second frame, nothing before.
TEST_F(ScreenFlowTest, MainScreensComeInTheSecondFrameWhenTheTutorialIsDone) {
    GameUiRig rig(true);
    rig.Frame();
    EXPECT_EQ(Shown(rig), "-----");
    rig.Frame();
    EXPECT_EQ(Shown(rig), "HFP--");
    EXPECT_FALSE(IsPlaying(rig));
}

// During the tutorial the main screens stay hidden; the header does not come for the whole run.
TEST_F(ScreenFlowTest, DuringTheTutorialNoHeaderOrFooterAtStart) {
    GameUiRig rig(false);
    rig.Frame(3);
    EXPECT_FALSE(rig.Screen<UiHeaderPanel>().IsShown());
    EXPECT_FALSE(rig.Screen<UiFooterPanel>().IsShown());
}

// The play button starts the battle in the next run; the screens change in the run after.
TEST_F(ScreenFlowTest, PlayButtonLeadsToTheGameplayScreen) {
    GameUiRig rig;
    rig.Frame(2);
    rig.Screen<UiFightScreen>().PlayButton(0)->Click();
    rig.Frame();
    EXPECT_TRUE(IsPlaying(rig));
    EXPECT_EQ(Shown(rig), "HFP--");
    rig.Frame();
    EXPECT_EQ(Shown(rig), "H--G-");
}

// The end screen and the hiding of the gameplay screen come together, one frame after the notice is
// read; its button then brings the next location after a win.
TEST_F(ScreenFlowTest, EndScreenAfterTheNoticeAndNextLocationAfterAWin) {
    GameUiRig rig;
    rig.Frame(2);
    rig.Screen<UiFightScreen>().PlayButton(0)->Click();
    rig.Frame(2);
    const int loc = rig.Service<LocService>().CurrentLoc();
    const Engine::ObjectHandle before = rig.World.CurrentLoc()->Handle();

    Decide(rig, true);
    rig.Frame(); // the notice becomes visible
    rig.Frame(); // read: play mode off, the end screen is asked for
    EXPECT_FALSE(IsPlaying(rig));
    EXPECT_EQ(Shown(rig), "H--G-");
    rig.Frame();
    EXPECT_EQ(Shown(rig), "H---E");
    EXPECT_EQ(rig.Service<LocService>().CurrentLoc(), loc + 1);
    EXPECT_EQ(rig.World.CurrentLoc()->Handle(), before) << "the location changes only on the button";
    EXPECT_EQ(rig.Screen<UiEndGameScreen>().ButtonText(), "Next");

    rig.Screen<UiEndGameScreen>().NextButton(0)->Click();
    rig.Frame();
    EXPECT_NE(rig.World.CurrentLoc()->Handle(), before);
    rig.Frame();
    EXPECT_EQ(Shown(rig), "HFP--");
    EXPECT_FALSE(IsPlaying(rig));
}

// After a loss the same location comes again.
TEST_F(ScreenFlowTest, EndScreenButtonRestartsTheSameLocationAfterALoss) {
    GameUiRig rig;
    rig.Frame(2);
    rig.Screen<UiFightScreen>().PlayButton(0)->Click();
    rig.Frame(2);
    const int area = rig.Service<LocService>().CurrentArea(), loc = rig.Service<LocService>().CurrentLoc();
    const Engine::ObjectHandle before = rig.World.CurrentLoc()->Handle();
    Decide(rig, false);
    rig.Frame(3);
    EXPECT_EQ(Shown(rig), "H---E");
    EXPECT_EQ(rig.Screen<UiEndGameScreen>().TitleText(), "Defeat");
    EXPECT_EQ(rig.Screen<UiEndGameScreen>().ButtonText(), "Try again");
    EXPECT_FALSE(rig.Screen<UiEndGameScreen>().IsVictorySprite());

    rig.Screen<UiEndGameScreen>().NextButton(0)->Click();
    rig.Frame(2);
    EXPECT_EQ(Shown(rig), "HFP--");
    EXPECT_EQ(rig.Service<LocService>().CurrentArea(), area);
    EXPECT_EQ(rig.Service<LocService>().CurrentLoc(), loc);
    EXPECT_NE(rig.World.CurrentLoc()->Handle(), before) << "respawned afresh";
}

// The back button abandons the battle: the footer and the fight screen come back, the end screen's
// hide is ignored, and the progress stays.
TEST_F(ScreenFlowTest, BackButtonLeavesTheBattle) {
    GameUiRig rig;
    rig.Frame(2);
    rig.Screen<UiFightScreen>().PlayButton(0)->Click();
    rig.Frame(2);
    const int loc = rig.Service<LocService>().CurrentLoc();
    rig.Screen<UiGameplayScreen>().BackButton()->Click();
    rig.Frame();
    EXPECT_FALSE(IsPlaying(rig));
    rig.Frame();
    EXPECT_EQ(Shown(rig), "HFP--");
    EXPECT_EQ(rig.Service<LocService>().CurrentLoc(), loc);
}

// Two play taps in one frame start one battle.
TEST_F(ScreenFlowTest, TwoPlayTapsInOneFrameStartOneBattle) {
    GameUiRig rig;
    rig.Frame(2);
    rig.Screen<UiFightScreen>().PlayButton(0)->Click();
    rig.Screen<UiFightScreen>().PlayButton(0)->Click();
    rig.Frame(2);
    EXPECT_EQ(Shown(rig), "H--G-");
    EXPECT_TRUE(IsPlaying(rig));
}

} // namespace
