/*
 * Runs a scroll view in a real scene together with its snap buttons and scroll bar. The fixture
 * builds the rectangles; a test adjusts sizes or settings, calls Init, then moves the content by
 * SetPos, a button, a scroll or the pointer. Frames advances the clock and the scene together, and
 * the results are read from the content position, the buttons' visibility and the thumb. The clock
 * and the pointer are global and are reset around each test.
 */
#include "uikit/Scroll/UiScrollView.h"

#include "engine/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "engine/Ui/PointerEventData.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Buttons/UiButton.h"
#include "uikit/Screens/UiCanvasShower.h"
#include "uikit/Scroll/UiScrollSnapButton.h"
#include "uikit/Scroll/UiScrollViewBar.h"

#include <gtest/gtest.h>

namespace {

using Engine::RectTransform;
using Engine::Vec2;
using KestroUiKit::Scroll::ScrollEngine;
using KestroUiKit::Scroll::UiScrollSnapButton;
using KestroUiKit::Scroll::UiScrollView;
using KestroUiKit::Scroll::UiScrollViewBar;

// A 400 x 300 viewport holding a content rectangle, with a "previous" and a "next" snap button and a
// 200 high scroll bar.
struct ScrollScene : ::testing::Test {
    // Rt is called from the member initialisers and uses `scene`, so this must stay the first
    // member, and each handle must come before the rectangle made on it.
    Engine::Scene scene;
    Engine::ObjectHandle viewportObject = scene.Create("viewport");
    RectTransform& viewport = Rt(viewportObject, {400, 300});
    RectTransform& content = Rt(scene.Create("content", viewportObject), {1000, 300});
    Engine::ObjectHandle prevObject = scene.Create("prev");
    Engine::ObjectHandle nextObject = scene.Create("next");
    Engine::ObjectHandle barObject = scene.Create("bar");
    RectTransform& bar = Rt(barObject, {20, 200});
    RectTransform& thumb = Rt(scene.Create("thumb", barObject), {20, 20});
    UiScrollView& view = scene.Get(viewportObject)->AddComponent<UiScrollView>();

    ScrollScene() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        for (auto [object, delta] : {std::pair{prevObject, -1}, std::pair{nextObject, 1}}) {
            Rt(object, {50, 50});
            scene.Get(object)->AddComponent<KestroUiKit::Buttons::UiButton>();
            scene.Get(object)->AddComponent<UiScrollSnapButton>().SetStepDelta(delta);
        }
        scene.Get(barObject)->AddComponent<UiScrollViewBar>().Setup(bar, thumb);
    }
    ~ScrollScene() override {
        Engine::Input::Reset();
        Engine::Time::Reset();
    }

    RectTransform& Rt(Engine::ObjectHandle h, Vec2 size) {
        auto& rt = scene.Get(h)->AddComponent<RectTransform>();
        rt.SetSizeDelta(size);
        return rt;
    }
    // Bounds and thumb follow from the sizes of the rectangles, so tests that need another content
    // size set it before this call.
    void Init(ScrollEngine::Config c) {
        view.Setup(c, viewport, content, {prevObject, nextObject, barObject});
        view.Init(nullptr, true);
    }
    static ScrollEngine::Config Config(ScrollEngine::EScrollDirection d, bool negative) {
        ScrollEngine::Config c;
        c.Direction = d;
        c.IsPosNegative = negative;
        // Only x has a grid; the step of 0 leaves vertical views unsnapped.
        c.SnapSize = {200, 0};
        return c;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The engine's clock and the component update are separate and both are needed: one
            // supplies the time, the other makes the view move.
            Engine::Time::Advance(1.0 / 60);
            scene.UpdateComponents(1.0f / 60);
        }
    }
    bool Shown(Engine::ObjectHandle h) const { return scene.Get(h)->ActiveSelf(); }
};

TEST_F(ScrollScene, SizesBoundPositionsAndAnOffsetScrollsTheNegativeWay) {
    Init(Config(ScrollEngine::EScrollDirection::Horizontal, true));
    // 400 - 1000 = -600 is the furthest position in x; the heights are equal, which leaves no
    // range in y.
    EXPECT_EQ(view.ContentPosBounds(), (Engine::Rect{-600, -0.0f, 600, 0}));
    view.SetPos({-900, 0});
    EXPECT_EQ(view.ContentPos(), (Vec2{-600, 0}));
    // The offset 300 is negated to -300 and stays there although the grid step is 200: a scroll to
    // a position is not snapped.
    view.ScrollToPos({300, 0});
    EXPECT_EQ(view.StateX(), ScrollEngine::EState::ManualTarget);
    Frames(62);
    EXPECT_EQ(view.ContentPos(), (Vec2{-300, 0}));
    EXPECT_EQ(view.StateX(), ScrollEngine::EState::Idle);
}

TEST_F(ScrollScene, SnapButtonsHideWhereThereIsNowhereToGo) {
    Init(Config(ScrollEngine::EScrollDirection::Horizontal, true));
    // Five steps of 200, two in view.
    EXPECT_FALSE(Shown(prevObject)) << "at the first step";
    EXPECT_TRUE(Shown(nextObject));
    // Step 2 of 0 to 4: steps 2 and 3 are in view, so step 4 is still ahead. At -600 steps 3 and 4
    // are in view and nothing is left.
    view.SetPos({-400, 0});
    EXPECT_TRUE(Shown(prevObject));
    EXPECT_TRUE(Shown(nextObject));
    view.SetPos({-600, 0});
    EXPECT_FALSE(Shown(nextObject)) << "the last page is in view";
    scene.Get(prevObject)->GetComponent<KestroUiKit::Buttons::UiButton>()->Click();
    Frames(62);
    EXPECT_EQ(view.ContentPos(), (Vec2{-400, 0})) << "one step back from step 3";
    EXPECT_TRUE(Shown(nextObject));
}

TEST_F(ScrollScene, SnapButtonsOfAViewWithoutASnapGridStandAtStepZero) {
    ScrollEngine::Config c = Config(ScrollEngine::EScrollDirection::Horizontal, true);
    c.SnapSize = {0, 0};
    Init(c);
    // The middle of the range, with room on both sides: the buttons hide for want of a grid, not
    // because an end is reached.
    view.SetPos({-300, 0});
    EXPECT_EQ(scene.Get(nextObject)->GetComponent<UiScrollSnapButton>()->CurrStep(), 0);
    EXPECT_FALSE(Shown(prevObject));
    EXPECT_FALSE(Shown(nextObject)) << "no steps to go";
}

TEST_F(ScrollScene, TheBarThumbShowsTheShareInViewAndWhere) {
    content.SetSizeDelta({400, 600});
    Init(Config(ScrollEngine::EScrollDirection::Vertical, false));
    UiScrollViewBar& b = *scene.Get(barObject)->GetComponent<UiScrollViewBar>();
    // Half of the 600 high content is in view, so the thumb takes half of the 200 high bar. The
    // remaining 100 lets its centre move 50 either way.
    EXPECT_FLOAT_EQ(thumb.Size().y, 100);
    EXPECT_FLOAT_EQ(thumb.Size().x, 20) << "the thumb keeps its width";
    EXPECT_FLOAT_EQ(b.LimitPosY(), 50);
    // Positions run from 0 to 300 while the thumb runs from 50 down to -50, so 150 puts it at 0.
    view.SetPos({0, 300});
    EXPECT_FLOAT_EQ(thumb.AnchoredPosition().y, -50);
    view.SetPos({0, 150});
    EXPECT_FLOAT_EQ(thumb.AnchoredPosition().y, 0);
    view.SetPos({0, 0});
    EXPECT_FLOAT_EQ(thumb.AnchoredPosition().y, 50);
}

TEST_F(ScrollScene, ABarWhoseContentFitsIsFullAndCentred) {
    content.SetSizeDelta({400, 200});
    Init(Config(ScrollEngine::EScrollDirection::Vertical, false));
    // The viewport's 300 exceeds the content's 200, but the share in view stops at the whole bar,
    // which leaves the thumb no way to travel.
    EXPECT_FLOAT_EQ(thumb.Size().y, 200);
    EXPECT_EQ(thumb.AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(ScrollScene, TheContentFollowsTheHeldPointerFromTheDragStart) {
    Init(Config(ScrollEngine::EScrollDirection::Horizontal, true));
    Engine::Input::PressPointer(300, 10);
    // The event data is left empty: the drag starts from the pointer position held by Input.
    // Moving from 300 to 220 then gives -80, and the 30 in y is dropped in a horizontal view.
    view.OnBeginDrag(Engine::PointerEventData{});
    Engine::Input::MovePointer(220, 40);
    Frames(1);
    EXPECT_EQ(view.ContentPos(), (Vec2{-80, 0}));
    EXPECT_EQ(view.StateX(), ScrollEngine::EState::Drag);
    Engine::Input::ReleasePointer(220, 40);
    Frames(1);
    EXPECT_EQ(view.StateX(), ScrollEngine::EState::InertAfterDrag);
}

TEST_F(ScrollScene, AHiddenScreensViewStopsFollowingThePointer) {
    Init(Config(ScrollEngine::EScrollDirection::Horizontal, true));
    KestroUiKit::Screens::UiCanvasShower shower;
    shower.AddScroll(view);
    Engine::Input::PressPointer(300, 10);
    view.OnBeginDrag(Engine::PointerEventData{});
    // Hiding disables the view component, so it gets no updates and the content stays at 0. The
    // drag itself is not ended, and with the pointer still down the first frame after showing
    // catches up the whole 220 - 300 = -80.
    shower.SetShown(scene, false);
    Engine::Input::MovePointer(220, 10);
    Frames(2);
    EXPECT_EQ(view.ContentPos(), (Vec2{0, 0}));
    shower.SetShown(scene, true);
    Frames(1);
    EXPECT_EQ(view.ContentPos(), (Vec2{-80, 0})) << "shown again, the drag goes on";
}

TEST_F(ScrollScene, WithoutInitTheViewIsInert) {
    view.Setup(Config(ScrollEngine::EScrollDirection::Horizontal, true), viewport, content);
    // Placed directly on the rectangle, so that a move by the drag or by SetPos would show against
    // -50.
    content.SetAnchoredPosition({-50, 0});
    Engine::Input::PressPointer(300, 10);
    view.OnBeginDrag(Engine::PointerEventData{});
    Engine::Input::MovePointer(0, 10);
    Frames(2);
    view.SetPos({-900, 0});
    EXPECT_EQ(view.ContentPos(), (Vec2{-50, 0}));
}

} // namespace
