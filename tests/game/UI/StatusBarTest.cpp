#include "game/Features/GameplayScreen/Systems/UiGameplaySystem.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/UI/EndGame/UiEndGameScreen.h"
#include "game/UI/GamePlay/UiGameplayScreen.h"
#include "game/UI/GamePlay/UiStatusBar.h"
#include "tests/game/UI/SmallUiRig.h"
#include "uikit/Screens/ScreenSystems/Events/ScreenShownEv.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Game;
using Features::Path::Components::PathComp;
using Features::Towers::Components::TowerComp;
using UI::GamePlay::UiGameplayScreen;

namespace {

struct StatusBarRig : Testing::SmallUiRig<Features::GameplayScreen::UiGameplaySystem> {
    StatusBarRig() : SmallUiRig(0, 0) {
        Fixture.Configs().Battle.PlayerIdToColor = {
            {0.5f, 0.5f, 0.5f, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}};
        // The first run clears the world: towers come after it, with the spawn notice.
        Frames();
    }
    void Spawned() {
        Writer<Features::Loc::Events::LocSpawnEv>().Add();
        Frames();
    }
    Quib::QuibEnt Tower(int owner, int units) {
        const Quib::QuibEnt e = Quib.Ecs().CreateEnt();
        TowerComp& t = Quib.Ecs().GetCompFull<TowerComp>().Add(e);
        t.PlayerId = owner;
        t.UnitsCount = units;
        return e;
    }
    void SetOwner(Quib::QuibEnt tower, int owner) {
        Quib.Ecs().GetCompFull<TowerComp>().Get(tower).PlayerId = owner;
    }
    // The bar as the player sees it once its animations have run.
    UI::GamePlay::UiStatusBar& Bar() {
        Scene.UpdateComponents(1.f);
        return Screen<UiGameplayScreen>().SliderStatus();
    }
};

// Each slider fills to the running share of its player and those before it; the first met is on top.
TEST(StatusBar, SlidersStackByRunningShare) {
    StatusBarRig rig;
    const auto a = rig.Tower(1, 30);
    const auto b = rig.Tower(2, 10);
    rig.Tower(0, 50);
    rig.Spawned();
    auto& bar = rig.Bar();
    EXPECT_EQ(bar.PlayersCount(), 2) << "no slider for the neutral player";
    EXPECT_FLOAT_EQ(bar.Value(1), 0.75f);
    EXPECT_EQ(bar.Layer(1), 1);
    EXPECT_FLOAT_EQ(bar.Value(2), 1.f);
    EXPECT_EQ(bar.Layer(2), 0);

    // Walking units count for whoever owns the tower they left now.
    const auto p = rig.Quib.Ecs().CreateEnt();
    PathComp& path = rig.Quib.Ecs().GetCompFull<PathComp>().Add(p);
    path.TowerA = b;
    path.TowerB = a;
    path.UnitsAtoB = std::make_shared<Features::Path::Components::UnitList>(20, Quib::QuibEnt{});
    path.UnitsBtoA = std::make_shared<Features::Path::Components::UnitList>();
    rig.Writer<Features::Towers::Events::TowerUnitsCountChangedEv>().Add().Set(a);
    rig.Frames();
    EXPECT_FLOAT_EQ(rig.Bar().Value(1), 0.5f);
}

// The bar is exact, not animated, in the frame the gameplay screen appears; another screen's show
// first in the frame changes nothing.
TEST(StatusBar, ExactWhenTheGameplayScreenAppears) {
    StatusBarRig rig;
    const auto a = rig.Tower(1, 10);
    rig.Tower(2, 10);
    rig.Spawned();
    rig.Bar();
    rig.Quib.Ecs().GetCompFull<TowerComp>().Get(a).UnitsCount = 30;
    auto shown = rig.Writer<KestroUiKit::Screens::ScreenSystems::Events::ScreenShownEv>();
    shown.Add().Set(typeid(UI::EndGame::UiEndGameScreen), {}, {});
    shown.Add().Set(typeid(UiGameplayScreen), {}, {});
    rig.Frames();
    EXPECT_FLOAT_EQ(rig.Screen<UiGameplayScreen>().SliderStatus().Value(1), 0.5f);
    shown.Add().Set(typeid(UiGameplayScreen), {}, {});
    rig.Frames();
    EXPECT_FLOAT_EQ(rig.Screen<UiGameplayScreen>().SliderStatus().Value(1), 0.75f);
}

// A player who loses its last tower loses its slider; so does one absent from a new location.
TEST(StatusBar, SlidersOfPlayersWithoutTowersGo) {
    StatusBarRig rig;
    rig.Tower(1, 10);
    const auto b = rig.Tower(2, 10);
    const auto c = rig.Tower(3, 10);
    rig.Spawned();
    ASSERT_EQ(rig.Bar().PlayersCount(), 3);

    rig.SetOwner(b, 1);
    rig.Writer<Features::Towers::Events::TowerOwnerChangedEv>().Add().Set(b, 1, 2);
    rig.Frames();
    EXPECT_FALSE(rig.Bar().HasPlayer(2));
    rig.Screen<UiGameplayScreen>().SetStatusBar(2, 0.5f, 3, false); // nothing to set: no slider
    EXPECT_FALSE(rig.Bar().HasPlayer(2));

    rig.Quib.Ecs().DestroyEnt(c);
    rig.Spawned();
    EXPECT_FALSE(rig.Bar().HasPlayer(3));
    EXPECT_TRUE(rig.Bar().HasPlayer(1));
    EXPECT_EQ(rig.Screen<UiGameplayScreen>().LevelText(), "lvl 1-1");
}

// Values outside the unit interval are clamped.
TEST(StatusBar, ValuesAreClamped) {
    StatusBarRig rig;
    rig.Tower(1, 10);
    rig.Spawned();
    rig.Screen<UiGameplayScreen>().SetStatusBar(1, 1.5f, 0, false);
    EXPECT_FLOAT_EQ(rig.Bar().Value(1), 1.f);
    rig.Screen<UiGameplayScreen>().SetStatusBar(1, -2.f, 0, true);
    EXPECT_FLOAT_EQ(rig.Bar().Value(1), 0.f);
}

} // namespace
