// Costs of the scene layer per frame: physics queries against growing collider counts,
// tween stepping, per-frame components, the canvas draw list and a software-rendered frame.
#include "engine/Physics/Collider2D.h"
#include "engine/Render/SceneRenderer.h"
#include "engine/Render/SoftwareCanvas.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiDrawList.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace Engine;

// Two layers of the scene's own choosing.
constexpr int Walls = 1;
constexpr int Rocks = 3;

// n colliders of mixed shapes on a grid 2 units apart.
void Fill(Scene& scene, int n) {
    // Indices run along rows of 32, so i = 33 is column 1, row 1 and sits at (2, 2). Even indices
    // go to Rocks and odd ones to Walls, while the shape follows i % 3. As 2 and 3 share no
    // factor, both layers get all three shapes and the pattern repeats every six colliders.
    for (int i = 0; i < n; ++i) {
        const ObjectHandle h = scene.Create("c");
        SceneObject& o = *scene.Get(h);
        const int column = i % 32, row = i / 32;
        o.SetLocalPosition({static_cast<float>(column) * 2, static_cast<float>(row) * 2, 0});
        o.SetLayer(i % 2 ? Walls : Rocks);
        auto& c = o.AddComponent<Collider2D>();
        switch (i % 3) {
        case 0:
            c.SetCircle(0.5f);
            break;
        case 1:
            c.SetBox({0.8f, 0.8f});
            break;
        default:
            c.SetEdge({-0.5f, 0}, {0.5f, 0}, 0.25f);
            break;
        }
    }
}

// The line runs at y = 1, midway between row 0 at y = 0 and row 1 at y = 2, and no size given in
// Fill reaches 1. The query therefore has no hit to report and measures rejection, with the Walls
// half filtered out by the mask.
void BM_Linecast(benchmark::State& state) {
    Scene scene;
    Fill(scene, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Physics().Linecast({-1, 1}, {65, 1}, Layers::MaskOf(Rocks)));
    // An iteration-invariant rate that is then inverted gives elapsed time / (iterations * n), in
    // seconds. With 256 colliders and 2.56 us per query that is 10 ns for each collider.
    state.counters["per_collider_ns"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Linecast)->Arg(16)->Arg(64)->Arg(256);

// The slanted line climbs from y = 0 to y = 16, so it crosses several rows once there are 256
// colliders (rows 0 to 7). No mask is passed, unlike in BM_Linecast.
void BM_LinecastAll(benchmark::State& state) {
    Scene scene;
    Fill(scene, static_cast<int>(state.range(0)));
    // Kept outside the loop so that its storage can serve every iteration.
    std::vector<RaycastHit2D> hits;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Physics().LinecastAll({-1, 0}, {65, 16}, hits));
}
BENCHMARK(BM_LinecastAll)->Arg(16)->Arg(64)->Arg(256);

// The circle lies next to grid point (10, 4), which is column 5, row 2, index 69. Only the run
// with 256 colliders has that one; with 16 or 64 the rows end at y = 2 at the latest and the
// circle touches nothing.
void BM_OverlapCircle(benchmark::State& state) {
    Scene scene;
    Fill(scene, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Physics().OverlapCircle({10.3f, 4.1f}, 1.0f));
}
BENCHMARK(BM_OverlapCircle)->Arg(16)->Arg(64)->Arg(256);

void BM_TweenStep(benchmark::State& state) {
    Scene scene;
    // Sized once up front: the tweens below hold pointers to the elements, so the vector must not
    // grow afterwards.
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (float& v : values) {
        float* p = &v;
        // The huge duration keeps the tweens running, so the count being stepped stays the same
        // throughout the measurement.
        scene.Tweens().To<float>([p] { return *p; }, [p](float x) { *p = x; }, 1, 1e9f);
    }
    for (auto _ : state)
        scene.Tweens().Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000);

void BM_SceneUpdate(benchmark::State& state) {
    Scene scene;
    // Every fourth object is a root and the next three become its children, so 100 objects make 25
    // small trees. Index 0 is a root, which means Roots() is not empty when back() is first
    // called. No components are added here.
    for (int i = 0; i < state.range(0); ++i)
        scene.Create("o", i % 4 ? scene.Roots().back() : ObjectHandle{});
    for (auto _ : state)
        scene.UpdateComponents(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneUpdate)->Arg(100)->Arg(1000);

void BM_UiDrawList(benchmark::State& state) {
    Scene scene;
    const ObjectHandle canvas = scene.Create("canvas");
    scene.Get(canvas)->AddComponent<Canvas>();
    for (int i = 0; i < state.range(0); ++i) {
        const ObjectHandle h = scene.Create("img", canvas);
        scene.Get(h)->AddComponent<RectTransform>();
        scene.Get(h)->AddComponent<Image>();
    }
    // One list is rebuilt in every iteration, so storage it keeps between builds counts in its
    // favour, as it would across frames.
    UiDrawList list;
    for (auto _ : state) {
        list.Build(scene);
        benchmark::DoNotOptimize(list.Entries().size());
    }
}
BENCHMARK(BM_UiDrawList)->Arg(50)->Arg(500);

void BM_RenderWorldSoftware(benchmark::State& state) {
    Scene scene;
    Sprite s;
    s.shape = ESpriteShape::DottedDisc;
    s.marks = 3;
    for (int i = 0; i < state.range(0); ++i) {
        const ObjectHandle h = scene.Create("tower");
        // Ten columns centred on x = 0, from -4.5 to 4.5. Ten objects fill only the row at y =
        // -4.5; a hundred fill the whole square.
        const int column = i % 10, row = i / 10;
        scene.Get(h)->SetLocalPosition(
            {static_cast<float>(column) - 4.5f, static_cast<float>(row) - 4.5f, 0});
        scene.Get(h)->AddComponent<SpriteRenderer>().SetSprite(s);
    }
    SoftwareCanvas target(540, 960);
    SceneRenderer renderer(target.Renderer());
    for (auto _ : state) {
        renderer.RenderWorld(scene);
        // Ending the frame is inside the timed loop, so its cost is part of the figure.
        renderer.EndFrame();
    }
}
BENCHMARK(BM_RenderWorldSoftware)->Arg(10)->Arg(100);

} // namespace
