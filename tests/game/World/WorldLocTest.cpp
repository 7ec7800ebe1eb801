/*
 * Spawns small hand-made locations and checks the camera fit and the removal of tutor obstacles.
 * The fit works both ways: the background's art height sets the camera's visible height, and the
 * visible width sets the background's scale. SpawnLoc has to leave both settled without a frame
 * being stepped, while a single UpdateScreen scales to the camera as it finds it and sets the
 * height after that.
 */
#include "game/World/WorldLoc.h"

#include "engine/Physics/Layers.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "game/Configs/LocLayout.h"
#include "game/Configs/SpriteAsset.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLayers.h"
#include "game/World/WorldTower.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Game;
using namespace Game::World;

namespace {

// One screen shape and the fit it must give. The scale is the screen's aspect over the art's: for
// 1080 x 1920 it is 0.5625 / 0.4426 = 1.27083, whatever the pixels per unit.
struct ScreenCase {
    const char* name;
    int width, height;   // screen pixels
    float pixelsPerUnit; // of the background
    Engine::Vec2 camera; // camera position
    float expectedScale; // background scale after SpawnLoc, worked out by hand
    // Half the art's height in world units: 2440 / 2 / 100 = 12.2, or 24.4 at 50 pixels per unit.
    float expectedHalfHeight;
};

// The background is 1080 x 2440 art pixels: its own aspect is 0.4426.
const ScreenCase ScreenCases[] = {
    {"reference aspect", 1080, 2440, 100.f, {0.f, 0.f}, 1.f, 12.2f},
    {"portrait 9:16", 1080, 1920, 100.f, {0.f, 0.f}, 1.27083f, 12.2f},
    {"narrower than the art", 1080, 2700, 100.f, {0.f, 0.f}, 0.90370f, 12.2f},
    {"square", 1000, 1000, 100.f, {0.f, 0.f}, 2.25926f, 12.2f},
    {"landscape 16:9", 1920, 1080, 100.f, {0.f, 0.f}, 4.01646f, 12.2f},
    {"moved camera", 1080, 1920, 100.f, {3.f, -2.f}, 1.27083f, 12.2f},
    {"other pixels per unit", 1080, 1920, 50.f, {0.f, 0.f}, 1.27083f, 24.4f},
};

class WorldLocScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(WorldLocScreen, SpawnedBackgroundFillsTheVisibleWidth) {
    const ScreenCase& c = GetParam();
    Engine::Scene scene;
    Engine::Camera& camera = scene.MainCamera();
    // Screen size and camera position must be set before SpawnLoc, which does the fit from what it
    // finds.
    camera.SetScreenSize(c.width, c.height);
    camera.SetPosition({c.camera, -10.f});
    WorldCtx world(scene);
    SpriteAsset bg{"bg", ESpriteShape::Background, {}, {1080.f, 2440.f}, c.pixelsPerUnit};
    LocLayout layout;
    layout.Background = &bg;
    world.SpawnLoc(layout);

    // The visible height depends on the art's pixels per unit only.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), c.expectedHalfHeight);
    const Engine::SceneObject& back = *scene.Get(world.CurrentLoc()->Background());
    EXPECT_NEAR(back.LocalScale().x, c.expectedScale, 1e-4f);
    EXPECT_FLOAT_EQ(back.LocalScale().x, back.LocalScale().y);
    EXPECT_FLOAT_EQ(back.LocalScale().z, 1.f);
    // Measures the width as drawn, not just the scale. On the 9:16 screen the art is 10.8 units
    // wide, and 10.8 x 1.27083 = 13.725 equals the visible 24.4 x 0.5625.
    const float bgWidth =
        2.f * back.GetComponent<Engine::SpriteRenderer>()->LocalBoundsHalfWidth() * back.LossyScale().x;
    EXPECT_NEAR(bgWidth, camera.WorldRect().width, 1e-3f);
    // Centred on the camera, at its own depth.
    EXPECT_FLOAT_EQ(back.Position().x, c.camera.x);
    EXPECT_FLOAT_EQ(back.Position().y, c.camera.y);
    // The depth stays 10 although the camera stands at -10, so only x and y are taken from the
    // camera.
    EXPECT_FLOAT_EQ(back.Position().z, 10.f);
}

INSTANTIATE_TEST_SUITE_P(Aspects, WorldLocScreen, testing::ValuesIn(ScreenCases),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "portrait 9:16" becomes "portrait_9_16". Two cases must
                             // not end up with the same name. The cast is needed because isalnum
                             // is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(WorldLoc, OneRunFitsTheWidthToTheCameraAsItWas) {
    Engine::Scene scene;
    Engine::Camera& camera = scene.MainCamera();
    camera.SetScreenSize(1000, 1000);
    WorldCtx world(scene);
    SpriteAsset bg{"bg", ESpriteShape::Background, {}, {1080.f, 2440.f}, 100.f};
    LocLayout layout;
    layout.Background = &bg;
    world.SpawnLoc(layout);
    WorldLoc& loc = *world.CurrentLoc();
    const Engine::SceneObject& back = *scene.Get(loc.Background());

    // Upsets the settled fit: on a square screen a half height of 5 shows 10 units across.
    camera.SetOrthographicSize(5.f);
    loc.UpdateScreen();
    // 10 world units visible across before the run; the run then sets the height.
    EXPECT_NEAR(back.LocalScale().x * 10.8f, 10.f, 1e-4f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 12.2f);
    // The second run sees the height set by the first, 24.4 units across on a square screen, so
    // the scale grows from 0.926 to 2.259, the value SpawnLoc gives for the square case above.
    loc.UpdateScreen();
    EXPECT_NEAR(back.LocalScale().x * 10.8f, 24.4f, 1e-4f);
}

TEST(WorldLoc, WithoutBackgroundTheCameraIsLeftAlone) {
    Engine::Scene scene;
    WorldCtx world(scene);
    LocLayout layout;
    world.SpawnLoc(layout);
    ASSERT_NE(world.CurrentLoc(), nullptr);
    // 5 is the half height a new scene's camera starts with, and the location is still created.
    EXPECT_FLOAT_EQ(scene.MainCamera().OrthographicSize(), 5.f);
}

TEST(WorldLoc, TutorObstaclesGoOnceAndTheListKeepsItsEntries) {
    Engine::Scene scene;
    WorldCtx world(scene);
    LocLayout layout;
    // The obstacles stand at x = -2 and x = 2, and the line cast below runs from -3 to 3 through
    // both, so it comes back empty only when neither is left.
    for (float x : {-2.f, 2.f}) {
        LayoutObstacle o;
        o.Position = {x, 0.f};
        layout.TutorObstacles.push_back(o);
    }
    world.SpawnLoc(layout);
    WorldLoc& loc = *world.CurrentLoc();
    ASSERT_EQ(loc.TutorObstacles().size(), 2u);
    const auto mask = Engine::Layers::MaskOf(World::WorldLayers::Obstacles);
    EXPECT_TRUE(scene.Physics().Linecast({-3.f, 0.f}, {3.f, 0.f}, mask));

    // The list keeps its handles after the objects are gone, so whoever reads it must ask the
    // scene whether an entry still exists.
    loc.DestroyTutorObstacles();
    for (Engine::ObjectHandle h : loc.TutorObstacles())
        EXPECT_FALSE(scene.Exists(h));
    EXPECT_EQ(loc.TutorObstacles().size(), 2u);
    // Gone from the queries at once, and a second call has nothing left to do.
    EXPECT_FALSE(scene.Physics().Linecast({-3.f, 0.f}, {3.f, 0.f}, mask));
    // Called before the flush on purpose: the second call meets handles of objects that are
    // destroyed but not yet flushed.
    loc.DestroyTutorObstacles();
    scene.FlushDestroyed();
    EXPECT_EQ(loc.TutorObstacles().size(), 2u);
}

TEST(WorldLoc, WithoutTutorObstaclesDestroyingThemDoesNothing) {
    Engine::Scene scene;
    WorldCtx world(scene);
    LocLayout layout;
    layout.Towers.push_back(LayoutTower{1, {0.f, 0.f}, {0.f, -0.6f}, {}});
    world.SpawnLoc(layout);
    world.CurrentLoc()->DestroyTutorObstacles();
    std::vector<WorldTower*> towers;
    scene.FindAll(towers, false);
    // The tower is still there, so the call took nothing else from the location.
    EXPECT_EQ(towers.size(), 1u);
}

} // namespace
