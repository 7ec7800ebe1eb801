/*
 * Checks the layout items that blend between a value for screen A and a value for screen B by the
 * screen's width-to-height ratio. The first test pins the blend factor itself; the others put one
 * item on a panel under a canvas, call Align with a ratio and the top and bottom insets, then read
 * back the rect, the scale or the camera. The items' reference heights stay at their defaults, so
 * the expected numbers rest on those being 1920 and 2400.
 */
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Display/DisplayItemCamera.h"
#include "uikit/Display/DisplayItemPosY.h"
#include "uikit/Display/DisplayItemRelativeSize.h"
#include "uikit/Display/DisplayItemScale.h"
#include "uikit/Display/DisplayItemSizeY.h"

#include <gtest/gtest.h>

namespace {

using namespace KestroUiKit::Display;

constexpr float RatioA = 1080.f / 1920.f;
constexpr float RatioB = 1080.f / 2400.f;

// The factor is linear in the ratio, not in the height: the midpoint 0.50625 belongs to a height
// of about 2133, which would give 0.44 if heights were blended.
TEST(DisplayItems, RatioFactorRunsFromScreenAToScreenB) {
    EXPECT_FLOAT_EQ(DisplayItemBase::GetRatioT(RatioA, 1920, 2400), 0);
    EXPECT_FLOAT_EQ(DisplayItemBase::GetRatioT(RatioB, 1920, 2400), 1);
    EXPECT_NEAR(DisplayItemBase::GetRatioT((RatioA + RatioB) / 2, 1920, 2400), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(DisplayItemBase::GetRatioT(0.75f, 1920, 2400), 0) << "wider than A clamps to A";
    EXPECT_FLOAT_EQ(DisplayItemBase::GetRatioT(0.3f, 1920, 2400), 1);
    EXPECT_FLOAT_EQ(DisplayItemBase::GetRatioT(RatioA, 2400, 1920), 1) << "references swapped";
    // Equal references leave a span of zero to divide by, so the result is fixed at 0.
    EXPECT_FLOAT_EQ(DisplayItemBase::GetRatioT(RatioA, 2000, 2000), 0) << "equal references";
}

struct ItemsTest : ::testing::Test {
    Engine::Scene scene;
    Engine::ObjectHandle canvas = scene.Create("canvas");
    // Members initialise in declaration order, so the canvas handle exists before the panel is
    // created under it.
    Engine::SceneObject& panel = *scene.Get(scene.Create("panel", canvas));
    Engine::RectTransform& rt = panel.AddComponent<Engine::RectTransform>();
    ItemsTest() {
        scene.Get(canvas)->AddComponent<Engine::Canvas>();
        scene.MainCamera().SetScreenSize(1080, 1920);
        rt.SetSizeDelta({300, 200});
        // The vertical items must leave x = 7 and width 300 alone, so a change in either shows a
        // write to the wrong axis.
        rt.SetAnchoredPosition({7, 100});
    }
};

TEST_F(ItemsTest, PosYKeepsClearOfTheNearInsetUnlessTold) {
    auto& item = panel.AddComponent<DisplayItemPosY>();
    item._posA = -100;
    item._posB = -200;
    item._isFromTop = true;
    item.Align(RatioB, 30, 20);
    // Screen B's -200, then 30 further down for the top inset. From the bottom the inset is added
    // instead: -100 + 20 = -80.
    EXPECT_EQ(rt.AnchoredPosition(), (Engine::Vec2{7, -230}));
    item._isFromTop = false;
    item.Align(RatioA, 30, 20);
    EXPECT_EQ(rt.AnchoredPosition(), (Engine::Vec2{7, -80}));
    item._isIgnoreSafeArea = true;
    item.Align(RatioA, 30, 20);
    EXPECT_EQ(rt.AnchoredPosition(), (Engine::Vec2{7, -100}));
}

TEST_F(ItemsTest, SizeYAddsTheNearInsetToTheHeight) {
    auto& item = panel.AddComponent<DisplayItemSizeY>();
    item._sizeA = 150;
    item._sizeB = 250;
    item._isFromTop = true;
    item.Align(RatioB, 30, 20);
    EXPECT_EQ(rt.SizeDelta(), (Engine::Vec2{300, 280}));
    item._isFromTop = false;
    item.Align(RatioA, 30, 20);
    EXPECT_EQ(rt.SizeDelta(), (Engine::Vec2{300, 170}));
}

TEST_F(ItemsTest, RelativeSizeMovesTheNearEdgeAndKeepsTheFarOne) {
    auto& item = panel.AddComponent<DisplayItemRelativeSize>();
    item._sizeA = 400;
    item._sizeB = 400;
    // Centred at 100, 200 high: the edges are at 0 and 200.
    item.Align(RatioA, 30, 20);
    EXPECT_FLOAT_EQ(rt.AnchoredPosition().y, (200 + 420) / 2.f) << "upper edge kept, lower moved to 420";
    EXPECT_FLOAT_EQ(rt.GetRect().height, 220);
    EXPECT_FLOAT_EQ(rt.AnchoredPosition().x, 7);

    rt.SetSizeDelta({300, 200});
    rt.SetAnchoredPosition({7, -500}); // edges at -600 and -400
    item._isFromTop = true;
    // From the top the size counts downwards: -(400 + 30) = -430.
    item.Align(RatioA, 30, 20);
    EXPECT_FLOAT_EQ(rt.AnchoredPosition().y, (-600 + -430) / 2.f) << "lower edge kept, upper moved to -430";
    EXPECT_FLOAT_EQ(rt.GetRect().height, 170);
}

TEST_F(ItemsTest, ScaleFitsTheAreaBetweenTheInsets) {
    auto& item = panel.AddComponent<DisplayItemScale>();
    item._scaleA = {1, 1};
    item._scaleB = {0.5f, 0.8f};
    // 480 units of insets on a 1080 x 2400 screen leave 1080 x 1920: screen A's shape.
    item.Align(1080.f / 2400.f, 240, 240);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    item._isIgnoreSafeArea = true;
    item.Align(1080.f / 2400.f, 240, 240);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(panel.LocalScale().y, 0.8f);
    // Only x and y are configured; z is expected to be written as 0.
    EXPECT_EQ(panel.LocalScale().z, 0);
}

TEST_F(ItemsTest, CameraSetsTheMainCamerasSize) {
    auto& item = panel.AddComponent<DisplayItemCamera>();
    item._sizeA = 10;
    item._sizeB = 12;
    item.Align((RatioA + RatioB) / 2, 30, 20);
    // Halfway between the ratios gives 10 + 0.5 * 2 = 11; the insets play no part.
    EXPECT_FLOAT_EQ(scene.MainCamera().OrthographicSize(), 11);
}

} // namespace
