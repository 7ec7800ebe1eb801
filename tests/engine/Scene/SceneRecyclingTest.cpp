/*
 * Exercises the reuse of memory for objects, components and tweens, both through a scene and on a
 * Recycler directly. The scene tests run a short cycle of create, update, tween step and flush; a
 * finishing tween marks its object destroyed and the flush of that same frame frees it, so the
 * step has to come before the flush. Reuse must leave no trace of the former occupant, so one test
 * changes an object before freeing it and inspects its successor.
 */
#include "engine/Render/ClipPlayer.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Recycler.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenRunner.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Counts its lifecycle calls and keeps a value its constructor sets.
class Counting : public ComponentOf<Counting> {
public:
    explicit Counting(int value = 0) : value(value) {}
    int value;
    int awakes = 0;
    int starts = 0;
    int updates = 0;

protected:
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

void Frame(Scene& scene) {
    scene.UpdateComponents(1.f / 60.f);
    scene.Tweens().Step(1.f / 60.f);
    scene.FlushDestroyed();
}

// A unit as the battle makes one: an object with a figure and a view, faded out and freed when it dies.
ObjectHandle SpawnAndKill(Scene& scene, ObjectHandle parent, int value) {
    const ObjectHandle h = scene.Create("Unit", parent);
    SceneObject& o = *scene.Get(h);
    o.AddComponent<ClipPlayer>().SetAnimation("walk", true);
    o.AddComponent<Counting>(value);
    // The fade lasts 0.05 s, about three steps of 1/60 s, and its completion destroys the object
    // it is linked to. The callback holds a handle, not a reference, since the object's storage
    // may be reused.
    scene.Tweens()
        .To<float>([] { return 1.f; }, [](float) {}, 0.f, 0.05f)
        .SetLink(scene, h)
        .OnComplete([&scene, h] { scene.Destroy(h); });
    return h;
}

TEST(SceneRecycling, ObjectsComponentsAndTweensMadeAgainAfterAWarmUpCostTheHeapNothing) {
    Scene scene;
    const ObjectHandle parent = scene.Create("Units");
    for (int i = 0; i < 40; ++i) {
        SpawnAndKill(scene, parent, i);
        Frame(scene);
    }
    // Forty spawns let the pools and lists reach their steady size; with about three units alive
    // at once, the next 200 must fit in what was freed.
    const auto before = TestSupport::AllocationCount();
    for (int i = 0; i < 200; ++i) {
        const TestSupport::AllocationTrace trace;
        SpawnAndKill(scene, parent, i);
        Frame(scene);
    }
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    // One unit is made per frame and lives about three, so four leaves a little slack for rounding
    // in the last step.
    EXPECT_LE(scene.Get(parent)->Children().size(), 4u) << "the dead are freed";
}

TEST(SceneRecycling, AnObjectMadeInAFreedOnesPlaceIsANewObject) {
    Scene scene;
    const ObjectHandle first = scene.Create("first");
    SceneObject& a = *scene.Get(first);
    a.SetLocalScale({2, 2, 1});
    a.SetActive(false);
    // Marks the old component with 7 and 5, which must not show through in the one made below.
    a.AddComponent<Counting>(7).updates = 5;
    scene.Create("child", first);
    scene.Destroy(first);
    Frame(scene);

    const ObjectHandle second = scene.Create("second");
    EXPECT_FALSE(scene.Exists(first)) << "the old handle stays dead";
    SceneObject& b = *scene.Get(second);
    EXPECT_EQ(b.Name(), "second");
    EXPECT_TRUE(b.ActiveSelf());
    EXPECT_EQ(b.LocalScale().x, 1.f);
    EXPECT_TRUE(b.Children().empty());
    EXPECT_TRUE(b.Components().empty());
    auto& c = b.AddComponent<Counting>(9);
    EXPECT_EQ(c.value, 9);
    EXPECT_EQ(c.updates, 0);
    EXPECT_EQ(c.awakes, 1) << "its lifecycle starts over";
    // Start and the first Update fall in the same pass, so one frame brings both to 1.
    Frame(scene);
    EXPECT_EQ(c.starts, 1);
    EXPECT_EQ(c.updates, 1);
}

TEST(SceneRecycling, ARecyclerReusesBlocksOfTheSameTypeOnly) {
    Recycler<Component> blocks;
    auto clip = blocks.Make<ClipPlayer>();
    const void* where = clip.get();
    blocks.Recycle(std::move(clip));
    EXPECT_EQ(blocks.SpareCount<ClipPlayer>(), 1u);
    auto sprite = blocks.Make<SpriteRenderer>();
    EXPECT_NE(static_cast<const void*>(sprite.get()), where);
    auto again = blocks.Make<ClipPlayer>();
    EXPECT_EQ(static_cast<const void*>(again.get()), where);
    EXPECT_EQ(again->Alpha(), 1.f) << "built afresh";
    EXPECT_EQ(blocks.SpareCount<ClipPlayer>(), 0u);
    // A type it never made is simply freed.
    blocks.Recycle(std::make_unique<Counting>());
    EXPECT_EQ(blocks.SpareCount<Counting>(), 0u);
}

} // namespace
} // namespace Engine
