/*
 * Checks how the display handler fits the camera and the items to a screen, follows rotation and
 * converts between screen, canvas and world positions. The handler waits for a steady canvas, sets
 * the viewport and calls Align, whose arguments the recording item keeps. The wait runs on game
 * time, so tests play frames before they look at results. The static rules for tablets, viewports
 * and orientation are tested without a scene.
 */
#include "engine/Camera/Camera.h"
#include "engine/Input.h"
#include "engine/Ui/RectTransform.h"
#include "tests/uikit/Display/DisplayFixture.h"
#include "uikit/Display/DesktopDisplayDevice.h"

#include <cmath>
#include <limits>
#include <string>

namespace DisplayTests {
namespace {

// One device as input, together with what its first fit must give. Canvas units are 1080 over the
// whole screen width, so an inset in pixels scales by 1080 / W.
struct Profile {
    std::string Name;
    EDevicePlatform Platform;
    int W, H;
    float Dpi;
    Engine::Rect SafeArea; // pixels
    Engine::Rect Viewport; // expected, normalised
    bool IsTablet;
    float Ratio, Top, Bot; // expected on the items (canvas units; extra insets 10 and 5 included)
};

void PrintTo(const Profile& p, std::ostream* os) {
    *os << p.Name;
}

class DisplayProfiles : public DisplayFixture, public ::testing::WithParamInterface<Profile> {};

// The first fit on each device: letterboxing, the ratio and insets the items get, tablet or not.
TEST_P(DisplayProfiles, FirstFit) {
    const Profile& p = GetParam();
    device.PlatformValue = p.Platform;
    device.DpiValue = p.Dpi;
    device.SafeAreaValue = p.SafeArea;
    // Replaces the fixture's Setup, which passed no extra insets; 10 and 5 come on top of those
    // from the safe area.
    handler.Setup(&device, canvasObject, backCamera, 10, 5);
    Screen(p.W, p.H);

    const auto init = handler.CrInit();
    ASSERT_TRUE(RunUntilDone(init));

    const Engine::Rect v = scene.MainCamera().Viewport();
    EXPECT_NEAR(v.x, p.Viewport.x, 1e-5f);
    EXPECT_NEAR(v.width, p.Viewport.width, 1e-5f);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.height, 1);
    // The back camera is wanted only where bars leave part of the screen uncovered.
    EXPECT_EQ(scene.Get(backCamera)->ActiveSelf(), p.Viewport.width < 1);
    EXPECT_EQ(handler.IsRotationAllowed(), p.IsTablet);
    EXPECT_EQ(device.AutoRotation, p.IsTablet);
    EXPECT_EQ(handler.Enabled(), p.IsTablet) << "phones keep their first fit";

    ASSERT_EQ(item.Calls.size(), 1u);
    EXPECT_NEAR(item.Calls[0].Ratio, p.Ratio, 1e-4f);
    EXPECT_NEAR(item.Calls[0].Top, p.Top, 1e-3f);
    EXPECT_NEAR(item.Calls[0].Bot, p.Bot, 1e-3f);
}

constexpr Engine::Rect Full{0, 0, 1, 1};

// phone: 1920 - 48 - 1776 = 96 px above the safe area, 48 below. tall_phone: 60 below and 2400 -
// 60 - 2220 = 120 above, expected as top 60 and bottom 120. tablet: 1536 / 2048 = 0.75, so the
// column takes 0.5625 / 0.75 = 0.75 of the width and starts at 0.125. big_phone_shape: a diagonal
// of about 2203 px is 14.7 inches at 150 DPI, against 5.5 for phone at 400. desktop_landscape: 720
// * 0.5625 = 405 px of 1280.
INSTANTIATE_TEST_SUITE_P(
    Devices, DisplayProfiles,
    ::testing::Values(
        // Android: the top inset is above the safe area, the bottom one below it.
        Profile{"phone",
                EDevicePlatform::Android,
                1080,
                1920,
                400,
                {0, 48, 1080, 1776},
                Full,
                false,
                0.5625f,
                96 + 10,
                48 + 5},
        // iOS takes them the other way round.
        Profile{"tall_phone",
                EDevicePlatform::IPhone,
                1080,
                2400,
                460,
                {0, 60, 1080, 2220},
                Full,
                false,
                0.45f,
                60 + 10,
                120 + 5},
        // A tablet is letterboxed to a 9:16 column; canvas units are 1080 across the whole screen.
        Profile{"tablet",
                EDevicePlatform::IPhone,
                1536,
                2048,
                264,
                {0, 0, 1536, 2048},
                {0.125f, 0, 0.75f, 1},
                true,
                0.5625f,
                10,
                5},
        // A big screen of phone shape is a tablet by its diagonal.
        Profile{"big_phone_shape",
                EDevicePlatform::Android,
                1080,
                1920,
                150,
                {0, 0, 1080, 1920},
                Full,
                true,
                0.5625f,
                10,
                5},
        // The desktop has no insets; without a DPI only the sides' ratio decides.
        Profile{"desktop_window",
                EDevicePlatform::Desktop,
                540,
                960,
                0,
                {0, 0, 540, 960},
                Full,
                false,
                0.5625f,
                10,
                5},
        Profile{"desktop_landscape",
                EDevicePlatform::Desktop,
                1280,
                720,
                96,
                {0, 0, 1280, 720},
                {(1 - 720 * 0.5625f / 1280) / 2, 0, 720 * 0.5625f / 1280, 1},
                true,
                0.5625f,
                10,
                5}),
    [](const auto& info) { return info.param.Name; });

// A minimised (zero-sized) screen is never measured: the fit waits for a real one.
TEST_F(DisplayFixture, AZeroSizedScreenIsWaitedOut) {
    Screen(0, 0);
    const auto init = handler.CrInit();
    // A whole second of frames must not be enough while the size is zero.
    EXPECT_FALSE(RunUntilDone(init, 60));
    EXPECT_TRUE(item.Calls.empty());
    Screen(1080, 1920);
    ASSERT_TRUE(RunUntilDone(init));
    ASSERT_EQ(item.Calls.size(), 1u);
    EXPECT_FLOAT_EQ(item.Calls[0].Ratio, 0.5625f);
}

// The canvas must keep one size over five checks 0.01 s apart before anything is measured.
TEST_F(DisplayFixture, WaitsForAStableCanvas) {
    Screen(1080, 1920);
    const auto init = handler.CrInit();
    for (int i = 0; i < 3; ++i)
        Frame();
    // Changes the canvas in the middle of the checks, which have to start over with the new size;
    // a ratio of 0.45 at the end shows that this one was measured.
    Screen(1080, 2400);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FALSE(init.IsDone());
    ASSERT_TRUE(RunUntilDone(init));
    ASSERT_EQ(item.Calls.size(), 1u);
    EXPECT_FLOAT_EQ(item.Calls[0].Ratio, 0.45f);
}

struct TabletCase {
    float ShortSide, LongSide, Dpi;
    bool IsTablet;
};

TEST(DisplayHandlerStatic, TabletTest) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A tablet has sides of at least 2:3 or a diagonal of at least 7.1 inches. 1988 x 6816 has a
    // diagonal of exactly 7100 px: 7.1 inches at 1000 DPI, just under that at 1001. A DPI of 0,
    // below 0 or NaN leaves only the sides to decide.
    const TabletCase cases[] = {
        {1200, 1800, 0, true},                             // sides exactly 2:3
        {1199, 1800, 0, false},                            // just below, no DPI
        {1988, 6816, 1000, true},                          // a diagonal of exactly 7.1 inches
        {1988, 6816, 1001, false}, {1080, 1920, 0, false}, // DPI unknown: the ratio alone
        {1080, 1920, nan, false},  {1080, 1920, -5, false}, {0, 0, 300, false}, // no screen
    };
    for (const TabletCase& c : cases) {
        EXPECT_EQ(DisplayHandler::IsTablet({c.ShortSide, c.LongSide}, c.Dpi), c.IsTablet)
            << c.ShortSide << "x" << c.LongSide << " @" << c.Dpi;
        EXPECT_EQ(DisplayHandler::IsTablet({c.LongSide, c.ShortSide}, c.Dpi), c.IsTablet) << "landscape";
    }
}

TEST(DisplayHandlerStatic, OnlyScreensWiderThanNineBySixteenAreLetterboxed) {
    EXPECT_EQ(DisplayHandler::ViewportFor({1080, 1920}), (Engine::Rect{0, 0, 1, 1}));
    EXPECT_EQ(DisplayHandler::ViewportFor({1080, 2400}), (Engine::Rect{0, 0, 1, 1}));
    // An empty screen gets the full viewport; there is no ratio to take from 0 / 0.
    EXPECT_EQ(DisplayHandler::ViewportFor({0, 0}), (Engine::Rect{0, 0, 1, 1}));
    const Engine::Rect wide = DisplayHandler::ViewportFor({1920, 1080});
    EXPECT_FLOAT_EQ(wide.width, 1080 * 0.5625f / 1920);
    EXPECT_FLOAT_EQ(wide.x + wide.width / 2, 0.5f);
}

TEST(DisplayHandlerStatic, ADesktopWindowAsWideAsTallIsLandscape) {
    // Equal sides count as landscape, so portrait needs a width strictly below the height.
    EXPECT_EQ(DesktopDisplayDevice::OrientationOf(600, 600), EScreenOrientation::LandscapeLeft);
    EXPECT_EQ(DesktopDisplayDevice::OrientationOf(800, 600), EScreenOrientation::LandscapeLeft);
    EXPECT_EQ(DesktopDisplayDevice::OrientationOf(599, 600), EScreenOrientation::Portrait);
}

// A tablet follows rotation: landscape is fitted without insets, portrait with them again.
struct RotationTest : DisplayFixture {
    // Counts the handler's notifications. The first fit raises none, although the subscription is
    // made before it: the tests below expect 1 after one rotation.
    int changes = 0;
    void SetUp() override {
        device.PlatformValue = EDevicePlatform::Android;
        // 40 px at the bottom and 2048 - 40 - 1968 = 40 at the top. With sides of 3:4 the screen
        // is a tablet even without a DPI, so it may rotate.
        device.SafeAreaValue = {0, 40, 1536, 1968};
        handler.SubscribeOrientationChanged([this] { ++changes; });
        Screen(1536, 2048);
        const auto init = handler.CrInit();
        ASSERT_TRUE(RunUntilDone(init));
        ASSERT_TRUE(handler.IsRotationAllowed());
        // Drops the first fit, so the tests count only the fits that follow.
        item.Calls.clear();
    }
    // Changes orientation, safe area and size between two frames, so the handler never meets a
    // half-turned device. The safe area leaves 40 px free at both ends.
    void Rotate(EScreenOrientation o, int w, int h) {
        device.OrientationValue = o;
        device.SafeAreaValue = {0, 40, static_cast<float>(w), static_cast<float>(h) - 80};
        Screen(w, h);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
};

TEST_F(RotationTest, LandscapeDropsTheInsetsAndPortraitBringsThemBack) {
    Rotate(EScreenOrientation::LandscapeLeft, 2048, 1536);
    Frames(30);
    ASSERT_EQ(item.Calls.size(), 1u);
    // The device still reports 40 px at both ends; landscape ignores them.
    EXPECT_EQ(item.Calls[0].Top, 0);
    EXPECT_EQ(item.Calls[0].Bot, 0);
    EXPECT_EQ(changes, 1);

    Rotate(EScreenOrientation::Portrait, 1536, 2048);
    Frames(30);
    ASSERT_EQ(item.Calls.size(), 2u);
    EXPECT_GT(item.Calls[1].Top, 0);
    EXPECT_GT(item.Calls[1].Bot, 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(RotationTest, ARotationCutOffByAStoppedClockRunsAgainOnce) {
    Rotate(EScreenOrientation::LandscapeLeft, 2048, 1536);
    Frames(2); // the re-fit is waiting for the canvas
    // At scale 0 game time stands still, so the wait makes no progress however many frames run.
    // The rotation must be neither fitted nor announced until time moves again, and then just
    // once.
    Engine::Time::SetScale(0);
    Frames(30);
    EXPECT_TRUE(item.Calls.empty());
    EXPECT_EQ(changes, 0);
    Engine::Time::SetScale(1);
    Frames(30);
    EXPECT_EQ(item.Calls.size(), 1u);
    EXPECT_EQ(changes, 1);
}

TEST_F(RotationTest, ASquareScreenEndsALandscapeWait) {
    // Width equal to height is enough to count as landscape; a wait for a strictly wider screen
    // would never end here.
    Rotate(EScreenOrientation::LandscapeLeft, 1800, 1800);
    Frames(30);
    EXPECT_EQ(changes, 1);
}

TEST_F(RotationTest, AMinimisedScreenStartsNoRotation) {
    // A zero size gives nothing to fit, so the reported turn leads to no Align and no
    // notification.
    Rotate(EScreenOrientation::LandscapeLeft, 0, 0);
    Frames(30);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(item.Calls.empty());
}

// Conversions on a letterboxed desktop window 1280 x 720.
struct ConversionTest : DisplayFixture {
    // The fitted column is 405 px wide and runs from x = 437.5 to 842.5, which the conversions
    // below build on.
    void SetUp() override {
        Screen(1280, 720);
        const auto init = handler.CrInit();
        ASSERT_TRUE(RunUntilDone(init));
    }
};

TEST_F(ConversionTest, APointOnALetterboxBarMapsToTheColumnsNearestEdge) {
    const Engine::Rect px = handler.ScreenViewport();
    const Engine::Camera& cam = scene.MainCamera();
    // x = 5 lies on the left bar and moves to 437.5. The later point (1275, 900) is out on both
    // axes and ends at (842.5, 720).
    const Engine::Vec2 left = handler.ScreenPosToWorldPos({5, 360});
    EXPECT_FLOAT_EQ(left.x, cam.ScreenToWorld({px.x, 360, 0}).x);
    const Engine::Vec2 right = handler.ScreenPosToWorldPos({1275, 900});
    EXPECT_FLOAT_EQ(right.x, cam.ScreenToWorld({px.x + px.width, 720, 0}).x);
    EXPECT_FLOAT_EQ(right.y, cam.ScreenToWorld({0, 720, 0}).y);
}

TEST_F(ConversionTest, ScreenToCanvasScalesByTheCanvasSize) {
    // The canvas is 1080 wide and 1080 * 720 / 1280 = 607.5 high, so the screen centre (640, 360)
    // becomes (540, 303.75), counted from the lower left corner.
    const Engine::Vec2 canvas = handler.CanvasSize();
    EXPECT_FLOAT_EQ(canvas.x, 1080);
    Engine::Input::Reset();
    Engine::Input::MovePointer(640, 360);
    const Engine::Vec2 c = handler.CursorToCanvasPos();
    EXPECT_FLOAT_EQ(c.x, canvas.x / 2);
    EXPECT_FLOAT_EQ(c.y, canvas.y / 2);
    Engine::Input::Reset();
}

TEST_F(ConversionTest, ARectContainsItsLowerLeftEdgesButNotItsUpperRight) {
    auto& o = *scene.Get(scene.Create("box", canvasObject));
    auto& rt = o.AddComponent<Engine::RectTransform>();
    rt.SetSizeDelta({200, 100});
    rt.SetAnchoredPosition({0, 0}); // centred on the canvas
    const Engine::Vec2 size = handler.CanvasSize();
    // The box is centred on the canvas, so half its size of 200 x 100 leads to the corner (440,
    // 253.75).
    const Engine::Vec2 lowerLeft{size.x / 2 - 100, size.y / 2 - 50};
    EXPECT_TRUE(handler.IsCanvasPosInRt(lowerLeft, rt));
    EXPECT_TRUE(handler.IsCanvasPosInRt(lowerLeft + Engine::Vec2{199.5f, 99.5f}, rt));
    // Exactly on the right edge, then on the top edge: both are outside, so two boxes that touch
    // never share a point.
    EXPECT_FALSE(handler.IsCanvasPosInRt(lowerLeft + Engine::Vec2{200, 50}, rt));
    EXPECT_FALSE(handler.IsCanvasPosInRt(lowerLeft + Engine::Vec2{100, 100}, rt));
    EXPECT_FALSE(handler.IsCanvasPosInRt(lowerLeft - Engine::Vec2{0.5f, 0}, rt));
}

TEST_F(ConversionTest, CanvasToWorldScalesCanvasUnitsToPixelsFirst) {
    const Engine::Camera& cam = scene.MainCamera();
    // Goes from screen to canvas to world and compares with the direct way. (500, 100) becomes the
    // canvas point (421.875, 84.375); without scaling back by 1280 / 1080 it would land elsewhere
    // in the world.
    for (const Engine::Vec2 screen :
         {Engine::Vec2{640, 360}, Engine::Vec2{500, 100}, Engine::Vec2{700, 650}}) {
        const Engine::Vec2 canvas = handler.ScreenPosToCanvasPosImpl(screen);
        const Engine::Vec3 world = handler.CanvasPosToWorldPos({canvas, 0});
        const Engine::Vec3 expected = cam.ScreenToWorld({screen, 0});
        EXPECT_NEAR(world.x, expected.x, 1e-3f) << screen.x;
        EXPECT_NEAR(world.y, expected.y, 1e-3f) << screen.y;
    }
}

TEST_F(ConversionTest, WorldToCanvasAndBackMeetAtTheCameraCentre) {
    // The origin here is the canvas centre, whereas the screen conversions count from the lower
    // left corner: the same spot is (0, 0) here and (540, 303.75) there.
    const Engine::Vec2 c = handler.WorldPosToCanvasPos(scene.MainCamera().Position());
    EXPECT_NEAR(c.x, 0, 1e-3f) << "relative to the canvas's centre pivot";
    EXPECT_NEAR(c.y, 0, 1e-3f);
}

} // namespace
} // namespace DisplayTests
