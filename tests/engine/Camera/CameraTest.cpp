/*
 * Checks how Camera maps between window pixels and world units, with a letterboxed viewport and
 * with a full window. Screen size, position, orthographic size and viewport are set first, and the
 * rest is derived from them.
 */
#include "engine/Camera/Camera.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct ScreenCase {
    Vec2 screen;
    Vec2 world;
};

TEST(CameraTest, ScreenToWorldUsesTheBottomLeftOriginAndTheViewport) {
    Camera cam;
    cam.SetScreenSize(1000, 2000);
    cam.SetPosition({1, 2, -10});
    // The size is half the visible height: 10 shows 20 units, here over 1000 pixels, so one unit
    // is 50 pixels.
    cam.SetOrthographicSize(10);
    // Letterboxed: the camera draws into the middle half of the window's height.
    cam.SetViewport({0, 0.25f, 1, 0.5f});
    // The viewport is given in fractions of the window: 0.25 * 2000 = 500 and 0.5 * 2000 = 1000.
    EXPECT_EQ(cam.PixelRect(), (Rect{0, 500, 1000, 1000}));
    EXPECT_FLOAT_EQ(cam.Aspect(), 1);
    // The viewport's centre (500, 1000) maps to the camera's position (1, 2). Pixel (250, 1250)
    // lies 250 left and 250 up, which is 5 units each way, so (-4, 7).
    for (const ScreenCase& c : {ScreenCase{{500, 1000}, {1, 2}}, ScreenCase{{0, 500}, {-9, -8}},
                                ScreenCase{{1000, 1500}, {11, 12}}, ScreenCase{{250, 1250}, {-4, 7}}}) {
        // The third coordinate is the distance from the camera: from z = -10, a distance of 10
        // lands on z = 0.
        const Vec3 w = cam.ScreenToWorld({c.screen, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, 0, 1e-4f);
        const Vec3 back = cam.WorldToScreen({c.world, 0});
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
}

TEST(CameraTest, AspectAndVisibleRect) {
    Camera cam;
    cam.SetScreenSize(1080, 1920);
    cam.SetPosition({0, 0, -10});
    cam.SetOrthographicSize(8);
    EXPECT_FLOAT_EQ(cam.Aspect(), 1080.0f / 1920.0f);
    const Rect r = cam.WorldRect();
    EXPECT_FLOAT_EQ(r.height, 16);
    EXPECT_FLOAT_EQ(r.width, 9);
    cam.SetScreenSize(0, 0); // a minimised window must not divide by zero
    EXPECT_FLOAT_EQ(cam.Aspect(), 1);
}

} // namespace
} // namespace Engine
