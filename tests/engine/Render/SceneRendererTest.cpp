/*
 * Renders small scenes into a software canvas and reads pixels back, so drawing is checked without
 * a window. RenderFixture fixes the camera and gives helpers that place a circle, draw a frame and
 * look up the pixel of a world point; tests set up objects, call Render and compare colours. Two
 * tests at the end leave the renderer out and follow particle and trail lifetimes through scene
 * updates.
 */
#include "engine/Render/SceneRenderer.h"

#include "engine/Render/ClipPlayer.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SoftwareCanvas.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TextMesh.h"
#include "engine/Render/TrailRenderer.h"
#include "engine/Scene/Scene.h"

#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace Engine {
namespace {

constexpr Color Red{0.9f, 0.1f, 0.1f, 1};
constexpr Color Blue{0.1f, 0.2f, 0.9f, 1};

// Compares the three colour channels and ignores alpha. The default tolerance is about 15 of 255
// steps, enough for rounding to 8 bits.
bool Near(Color a, Color b, float tol = 0.06f) {
    return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

// A 200 x 200 view of the world square [-5, 5] x [-5, 5].
struct RenderFixture : ::testing::Test {
    Scene scene;
    SoftwareCanvas canvas{200, 200};
    SceneRenderer renderer{canvas.Renderer()};

    RenderFixture() {
        scene.MainCamera().SetPosition({0, 0, -10});
        scene.MainCamera().SetOrthographicSize(5);
        renderer.SetClearColor(Color::Black());
    }
    SpriteRenderer& Circle(Vec3 at, Color tint, float diameterUnits = 2) {
        const ObjectHandle h = scene.Create("circle");
        scene.Get(h)->SetLocalPosition(at);
        auto& sr = scene.Get(h)->AddComponent<SpriteRenderer>();
        Sprite s;
        s.shape = ESpriteShape::Circle;
        // Sprite sizes are given at 100 to the world unit, so the default diameter of 2 becomes
        // 200.
        s.width = s.height = diameterUnits * 100;
        sr.SetSprite(s);
        sr.SetColor(tint);
        return sr;
    }
    // Pixel of a world point.
    Color At(Vec2 world) {
        // Screen y grows upwards and canvas rows grow downwards, hence the flip. At 20 pixels per
        // unit, world (2, 3) is screen (140, 160), which is row 199 - 160 = 39.
        const Vec3 s = scene.MainCamera().WorldToScreen({world, 0});
        return canvas.Pixel(static_cast<int>(s.x), canvas.Height() - 1 - static_cast<int>(s.y));
    }
    void Render() {
        renderer.RenderWorld(scene);
        renderer.EndFrame();
    }
};

TEST_F(RenderFixture, ACircleCarriesItsTintAndTheRestIsBackground) {
    Circle({2, 3, 0}, Red);
    Circle({-3, -3, 0}, Blue, 1);
    Render();
    EXPECT_TRUE(Near(At({2, 3}), Red));
    EXPECT_TRUE(Near(At({-3, -3}), Blue));
    EXPECT_TRUE(Near(At({0, 0}), Color::Black()));
    EXPECT_TRUE(Near(At({2, 0.5f}), Color::Black())) << "y is not flipped: (2, 3) is in the upper half";
}

TEST_F(RenderFixture, SortingOrderAndAlphaDecideWhatShows) {
    // Blue is made first, so drawing in creation order would leave Red on top; the higher sorting
    // order has to win.
    Circle({0, 0, 0}, Blue).SetSortingOrder(2);
    Circle({0, 0, 0}, Red).SetSortingOrder(1);
    SpriteRenderer& faded = Circle({3, 0, 0}, Red);
    faded.SetColor(Red.WithAlpha(0));
    Render();
    EXPECT_TRUE(Near(At({0, 0}), Blue));
    EXPECT_TRUE(Near(At({3, 0}), Color::Black()));
}

TEST_F(RenderFixture, InactiveDestroyedAndTemplateObjectsAreNotDrawn) {
    Circle({-3, 0, 0}, Red).Object().SetActive(false);
    SpriteRenderer& dead = Circle({0, 0, 0}, Red);
    // Not flushed, so the object must stop being drawn from the moment Destroy is called.
    scene.Destroy(dead.Handle());
    const ObjectHandle tpl = scene.CreateTemplate("tpl");
    // The circle itself is an active object; being under a template is what keeps it from being
    // drawn.
    Circle({3, 0, 0}, Red).Object().SetParent(tpl);
    Render();
    for (Vec2 p : {Vec2{-3, 0}, Vec2{0, 0}, Vec2{3, 0}})
        EXPECT_TRUE(Near(At(p), Color::Black()));
}

TEST_F(RenderFixture, LinesBlendFromStartToEndColour) {
    const ObjectHandle h = scene.Create("line");
    auto& line = scene.Get(h)->AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {-4, 0, 0});
    line.SetPosition(1, {4, 0, 0});
    line.SetWidth(1, 1);
    line.SetColors(Red, Blue);
    Render();
    EXPECT_TRUE(Near(At({-3.9f, 0}), Red, 0.1f));
    EXPECT_TRUE(Near(At({3.9f, 0}), Blue, 0.1f));
    EXPECT_TRUE(Near(At({0, 2}), Color::Black()));
}

TEST_F(RenderFixture, ALetterboxedViewportLeavesTheBarsClear) {
    // The view takes the middle half of the height, rows 50 to 149, so rows 10 and 190 fall in the
    // bars.
    scene.MainCamera().SetViewport({0, 0.25f, 1, 0.5f});
    Circle({0, 0, 0}, Red, 20); // fills the whole view
    Render();
    EXPECT_TRUE(Near(canvas.Pixel(100, 100), Red));
    EXPECT_TRUE(Near(canvas.Pixel(100, 10), Color::Black()));
    EXPECT_TRUE(Near(canvas.Pixel(100, 190), Color::Black()));
}

TEST_F(RenderFixture, ClipPlayerDrawsTheSkinTintFadedByAlpha) {
    auto data =
        std::make_shared<SkeletonData>(SkeletonData::Placeholder("easy", {{"red", Red}, {"blue", Blue}}, 4));
    const ObjectHandle h = scene.Create("unit");
    auto& player = scene.Get(h)->AddComponent<ClipPlayer>();
    player.SetSkeletonData(data);
    player.SetSkin("blue");
    player.SetAnimation("walk", true);
    player.Initialize();
    Render();
    EXPECT_TRUE(Near(At({0, 0}), Blue));
    player.SetAlpha(0);
    // Draws over the same canvas, so black here also shows that the previous frame was cleared.
    Render();
    EXPECT_TRUE(Near(At({0, 0}), Color::Black()));
}

TEST_F(RenderFixture, WorldTextLeavesInkWhenTheFontIsThere) {
    // The font comes from the machine, so its absence skips the test and does not fail it.
    if (!renderer.Text().Available()) GTEST_SKIP() << "no DejaVu font here";
    const ObjectHandle h = scene.Create("label");
    auto& text = scene.Get(h)->AddComponent<TextMesh>();
    text.SetText("88");
    text.SetFontSize(4);
    text.SetColor(Red);
    Render();
    // Counts reddish pixels in the middle 80 x 80, which is the world square from -2 to 2. The
    // exact glyph shapes are left open, and the wider tolerance lets in some of the softened
    // edges.
    int ink = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 60; x < 140; ++x)
            ink += Near(canvas.Pixel(x, y), Red, 0.2f) ? 1 : 0;
    EXPECT_GT(ink, 50);
}

TEST_F(RenderFixture, RenderToPngWritesAnImageWithTheTint) {
    Circle({0, 0, 0}, Red, 6);
    // The variable chooses the output folder, with the system's temporary one as fallback. The
    // image is not removed afterwards.
    const char* tmp = std::getenv("QUIB_TEST_TMP");
    const std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "engine-render-check.png";
    ASSERT_TRUE(SoftwareCanvas::RenderToPng(scene, 120, 80, file));
    SDL_Surface* img = IMG_Load(file.c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 120);
    EXPECT_EQ(img->h, 80);
    // RGBA32 puts the bytes in the order R, G, B, A on any machine, whatever format the PNG was
    // loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    // Centre pixel, row 40 and column 60. Rows are stepped by pitch because a surface may pad them
    // beyond width * 4 bytes. The tint gives about 230 for red and 26 for blue.
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + 40 * rgba->pitch + 60 * 4;
    EXPECT_GT(px[0], 200);
    EXPECT_LT(px[2], 60);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(img);
}

TEST(ParticleSystemTest, ABurstEndsAndDestroysItsEffectWhenAsked) {
    Scene scene;
    const ObjectHandle keep = scene.Create("keep");
    const ObjectHandle gone = scene.Create("gone");
    for (ObjectHandle h : {keep, gone}) {
        auto& ps = scene.Get(h)->AddComponent<ParticleSystem>();
        ps.Settings().lifetime = 0.5f;
        ps.Settings().burst = 8;
        if (h == gone) ps.SetStopAction(EParticleStopAction::Destroy);
        ps.Play();
    }
    scene.UpdateComponents(0.1f);
    EXPECT_EQ(scene.Get(gone)->GetComponent<ParticleSystem>()->ParticleCount(), 8);
    // Brings the total to 0.6 s, past the lifetime of 0.5, so the burst is over on both objects.
    // By default the object stays and merely stops playing; with Destroy it is gone before any
    // flush.
    for (int i = 0; i < 5; ++i)
        scene.UpdateComponents(0.1f);
    EXPECT_FALSE(scene.Exists(gone));
    ASSERT_TRUE(scene.Exists(keep));
    EXPECT_FALSE(scene.Get(keep)->GetComponent<ParticleSystem>()->IsPlaying());
    scene.FlushDestroyed();
}

TEST(TrailRendererTest, EmitsWhereItsObjectGoesAndForgetsOldPoints) {
    Scene scene;
    const ObjectHandle h = scene.Create("trail");
    auto& trail = scene.Get(h)->AddComponent<TrailRenderer>();
    trail.SetTime(0.3f);
    for (int i = 0; i < 5; ++i) {
        scene.Get(h)->SetPosition({static_cast<float>(i), 0, 0});
        scene.UpdateComponents(0.1f);
    }
    // Five points were laid, now aged 0 to 0.4 s. The oldest has passed the limit of 0.3, while
    // the one at 0.3 still counts.
    EXPECT_EQ(trail.PointCount(), 4);
    scene.UpdateComponents(0.1f); // standing still: no new point
    EXPECT_EQ(trail.PointCount(), 3);
    // Switching the object off and on drops the remaining points, so the trail does not join its
    // old place to a new one.
    scene.Get(h)->SetActive(false);
    scene.Get(h)->SetActive(true);
    EXPECT_EQ(trail.PointCount(), 0) << "a new gesture starts clean";
}

} // namespace
} // namespace Engine
