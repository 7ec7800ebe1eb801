/*
 * Builds a scene from many kinds of component, then runs the same frame sixty times and compares
 * the allocation count across the last thirty. A frame takes pointer input first, then physics
 * queries, component updates, tweens, the flush of destroyed objects, and the drawing of world and
 * interface. An allocation in the test's own frame code would fail the comparison too, so that
 * code works with storage prepared beforehand.
 */
#include "engine/Physics/Collider2D.h"
#include "engine/Render/ClipPlayer.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SceneRenderer.h"
#include "engine/Render/SoftwareCanvas.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TextMesh.h"
#include "engine/Render/TrailRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/ObjectTweens.h"
#include "engine/Tween/TweenRunner.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RectMask.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiEventSystem.h"
#include "engine/Ui/UiRenderer.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Engine {
namespace {

// A frame of a busy scene, once warmed up, allocates nothing: components, tweens,
// physics queries, UI events and drawing.
TEST(SteadyFrameTest, AWarmFrameAllocatesNothing) {
    Scene scene;
    SoftwareCanvas target(270, 480);
    SceneRenderer renderer(target.Renderer());
    UiRenderer ui;
    UiEventSystem events;
    constexpr int Walls = 1;
    scene.LayerNames().Define(Walls, "Walls");
    Sprite tower;
    tower.shape = ESpriteShape::DottedDisc;
    tower.marks = 2;
    auto skeleton = std::make_shared<SkeletonData>(SkeletonData::Placeholder("u", {{"red", {1, 0, 0, 1}}}));
    for (int i = 0; i < 6; ++i) {
        const ObjectHandle h = scene.Create("tower");
        SceneObject& o = *scene.Get(h);
        // Places the six at x -3 to 2, along the line that the queries below follow.
        o.SetLocalPosition({static_cast<float>(i) - 3, 0, 0});
        o.SetLayer(Walls);
        o.AddComponent<SpriteRenderer>().SetSprite(tower);
        o.AddComponent<Collider2D>().SetCircle(0.4f);
        o.AddComponent<TextMesh>().SetText("12");
        auto& clip = o.AddComponent<ClipPlayer>();
        clip.SetSkeletonData(skeleton);
        clip.SetSkin("red");
        clip.SetAnimation("walk", true);
        // Endless, so this tween neither finishes nor needs replacing during the counted frames.
        ObjectTweens::Rotate(scene, h, 360, 2).SetLoops(-1);
    }
    auto& line = scene.Get(scene.Create("line"))->AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {3, 3, 0});
    const ObjectHandle trailObj = scene.Create("trail");
    scene.Get(trailObj)->AddComponent<TrailRenderer>();
    auto& fx = scene.Get(scene.Create("fx"))->AddComponent<ParticleSystem>();
    fx.Settings().lifetime = 100;
    fx.Play();
    // One round takes 0.3 + 0.1 = 0.4 s, or 24 frames, so the warm-up covers a restart and its
    // callback, and another falls in the counted frames.
    Sequence bob = scene.Tweens().NewSequence();
    bob.Append(ObjectTweens::MoveLocal(scene, trailObj, {1, 1, 0}, 0.3f))
        .AppendInterval(0.1f)
        .AppendCallback([] {});
    bob.SetLoops(-1);

    const ObjectHandle canvas = scene.Create("canvas");
    scene.Get(canvas)->AddComponent<Canvas>();
    scene.Get(canvas)->AddComponent<CanvasScaler>();
    scene.Get(canvas)->AddComponent<GraphicRaycaster>();
    scene.Get(canvas)->AddComponent<RectMask>();
    const ObjectHandle panel = scene.Create("panel", canvas);
    scene.Get(panel)->AddComponent<RectTransform>().SetSizeDelta({600, 300});
    scene.Get(panel)->AddComponent<Image>();
    const ObjectHandle text = scene.Create("text", panel);
    scene.Get(text)->AddComponent<RectTransform>().SetSizeDelta({500, 200});
    scene.Get(text)->AddComponent<Label>().SetText("Wave <color=#FFCC00>3</color> of 9, hold the line");

    std::vector<RaycastHit2D> hits;
    // The line query can meet six circles at most, so 16 slots spare the vector from growing in
    // the counted frames.
    hits.reserve(16);
    const auto frame = [&](int i) {
        // The pointer wanders over seven positions, x 100 to 106, so input differs from one frame
        // to the next.
        const Vec2 pointer{100.0f + static_cast<float>(i % 7), 200};
        events.Process(scene, {false, false, i % 2 == 0, pointer});
        scene.Physics().UpdateHover(scene.MainCamera().ScreenToWorld({pointer, 0}).XY());
        scene.Physics().LinecastAll({-4, 0}, {4, 0}, hits);
        // The lookup of the layer name is part of the counted frame too.
        scene.Physics().Linecast({-4, 0.1f}, {4, 0}, scene.LayerNames().GetMask({"Walls"}));
        scene.Physics().OverlapCircle({0.2f, 0}, 1);
        scene.UpdateComponents(1.0f / 60);
        scene.Tweens().Step(1.0f / 60);
        scene.FlushDestroyed();
        renderer.RenderWorld(scene);
        ui.Render(scene, renderer);
        renderer.EndFrame();
    };
    // Buffers and caches grow to their working size in these frames, before the count is taken.
    for (int i = 0; i < 30; ++i)
        frame(i);
    const std::size_t before = TestSupport::AllocationCount();
    // Goes on from 30, so the pointer position and the alternating flag continue their pattern
    // without a jump.
    for (int i = 30; i < 60; ++i)
        frame(i);
    EXPECT_EQ(TestSupport::AllocationCount(), before);
}

} // namespace
} // namespace Engine
