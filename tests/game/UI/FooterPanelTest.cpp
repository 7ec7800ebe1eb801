#include "game/UI/FooterPanel/FooterBtnView.h"
#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "tests/game/UI/SmallUiRig.h"
#include "uikit/Buttons/UiButton.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Game;
using UI::FooterPanel::FooterButtonType;
using UI::FooterPanel::UiFooterPanel;

namespace {

struct FooterRig : Testing::SmallUiRig<> {
    FooterRig() : SmallUiRig(0, 0) { Frames(); }
    UiFooterPanel& Footer() { return Screen<UiFooterPanel>(); }
    void ClickFight() { Footer().View(FooterButtonType::Fight)->Btn().Click(); }
    // Runs until what the click wrote has been seen, and what it asked for.
    std::vector<std::string> Written() {
        Rec().Screens.clear();
        Frames(2);
        return Rec().Screens;
    }
    void Tweens(float seconds) { Scene.Tweens().Step(seconds); }
};

// Only Fight is wired; what start-up's own selection wrote went with the first frame.
TEST(FooterPanel, OnlyFightIsWiredAndStartUpsSelectionIsDiscarded) {
    FooterRig rig;
    EXPECT_TRUE(rig.Written().empty());
    EXPECT_EQ(rig.Footer().View(FooterButtonType::Shop)->Btn().ListenerCount(), 0);
    EXPECT_EQ(rig.Footer().View(FooterButtonType::Upgrade)->Btn().ListenerCount(), 0);
    EXPECT_EQ(rig.Footer().View(FooterButtonType::Fight)->Btn().ListenerCount(), 1);
}

// The selection counts once the button has grown: a click before then selects it again, a click
// after does nothing.
TEST(FooterPanel, SelectionCountsOnceTheButtonHasGrown) {
    FooterRig rig;
    rig.ClickFight();
    EXPECT_EQ(rig.Written(), (std::vector<std::string>{"show UiFightScreen true"}));
    rig.Tweens(rig.Footer().duration + 0.05f);
    EXPECT_EQ(rig.Footer().CurrentSelected(), rig.Footer().View(FooterButtonType::Fight));
    EXPECT_FLOAT_EQ(rig.Footer().View(FooterButtonType::Fight)->LayoutElem(), rig.Footer().layoutScaleX);
    rig.ClickFight();
    EXPECT_TRUE(rig.Written().empty());
}

// A locked button ignores clicks.
TEST(FooterPanel, ALockedButtonIgnoresClicks) {
    FooterRig rig;
    rig.Footer().SetLockedBtn(FooterButtonType::Fight, true);
    EXPECT_TRUE(rig.Footer().View(FooterButtonType::Fight)->IsLock());
    rig.ClickFight();
    EXPECT_TRUE(rig.Written().empty());
}

} // namespace
