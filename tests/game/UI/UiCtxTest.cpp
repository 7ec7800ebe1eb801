#include "game/UI/UiCtx.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/Error.h"
#include "framework/Pools/QuibPoolsContext.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/FooterPanel/UiFooterPanel.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/HeaderPanel/UiHeaderPanel.h"
#include "game/UI/Main/UiFightScreen.h"
#include "game/UI/Shop/UiShopScreen.h"
#include "game/UI/Upgrade/UiUpgradeScreen.h"
#include "tests/game/UI/UiTestCtx.h"

#include <gtest/gtest.h>
#include <typeinfo>

using namespace Game;

namespace {

// A screen of the kit that is not one of the game's.
class ForeignScreen : public Engine::ComponentOf<ForeignScreen, KestroUiKit::Screens::UiScreenBase> {};

struct UiCtxTest : ::testing::Test {
    ConfigsCtx configs;
    Quib::QuibPoolsContext pools;
    Testing::UiTestCtx ctx{configs, pools, nullptr};
    Engine::Scene scene;
};

// Every screen is there once initialised, present but hidden; stacked screens refuse children, plain
// ones stand apart.
TEST_F(UiCtxTest, InitFindsEveryScreenHidden) {
    UI::UiCtx& ui = UI::UiCtx::Create(scene);
    ui.Init(ctx);
    const KestroUiKit::Screens::UiScreenBase* screens[] = {
        &ui.Get<UI::Main::UiFightScreen>(),        &ui.Get<UI::FooterPanel::UiFooterPanel>(),
        &ui.Get<UI::HeaderPanel::UiHeaderPanel>(), &ui.Get<UI::GamePlay::UiGameplayScreen>(),
        &ui.Get<UI::EndGame::UiEndGameScreen>(),   &ui.Get<UI::Upgrade::UiUpgradeScreen>(),
        &ui.Get<UI::Shop::UiShopScreen>()};
    for (const auto* s : screens) {
        EXPECT_FALSE(s->IsShown());
        EXPECT_TRUE(s->Object().ActiveSelf());
    }
    EXPECT_NE(ui.Get<UI::Main::UiFightScreen>().Hierarchy(), nullptr);
    EXPECT_FALSE(
        ui.Get<UI::Main::UiFightScreen>().Hierarchy()->CanBeParentOf(typeid(UI::Upgrade::UiUpgradeScreen)));
    EXPECT_EQ(ui.Get<UI::EndGame::UiEndGameScreen>().Hierarchy(), nullptr);
    ASSERT_NE(ui.ScreenLocker(), nullptr);
    EXPECT_NE(ui.Canvas(), nullptr);
}

// A screen in the scene that is not one of the game's stops start-up.
TEST_F(UiCtxTest, AForeignScreenIsABadCast) {
    UI::UiCtx& ui = UI::UiCtx::Create(scene);
    scene.Get(scene.Create("foreign", ui.Handle()))->AddComponent<ForeignScreen>();
    EXPECT_THROW(ui.Init(ctx), std::bad_cast);
}

} // namespace
