// Costs of the UI kit per frame: the screens system idle and with a screen opening or closing every
// frame, and a row aligner laying out a handful of children.
#include "engine/Scene/Scene.h"
#include "engine/Ui/RectTransform.h"
#include "framework/Context/QuibContextBase.h"
#include "framework/Injection/FieldVisitor.h"
#include "uikit/Layouts/UiHorizontalAligner.h"
#include "uikit/Screens/ScreenSystems/Systems/ScreensSystemBase.h"
#include "uikit/Screens/UiCtxBase.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <utility>

namespace {

using namespace KestroUiKit::Screens;
using namespace KestroUiKit::Screens::ScreenSystems::Commands;
using KestroUiKit::Screens::ScreenSystems::Systems::ScreensSystemBase;

// Passes the concrete class on to ComponentOf, so each screen below is a component type of its own
// over the shared UiScreenBase.
template <class Self> class Screen : public Engine::ComponentOf<Self, UiScreenBase> {};
class Stacked : public Screen<Stacked> {};
class Other : public Screen<Other> {};
class Plain : public Screen<Plain> {
public:
    // Having no hierarchy description is what sets this screen apart from Stacked and Other, which
    // keep the inherited one.
    const HierarchyDesc* Hierarchy() const override { return nullptr; }
};

class BenchUiCtx : public Engine::ComponentOf<BenchUiCtx, UiCtxBase> {
public:
    // A public way in to InitScreens. ScreensFrame calls it once the screen objects are in place
    // under the same root.
    void Init() { InitScreens(); }
};

class BenchScreensSystem final : public ScreensSystemBase {
public:
    // Only a reference is kept, so the component must outlive the system. The priority map stays
    // empty: no screen gets a priority.
    explicit BenchScreensSystem(BenchUiCtx& ctx) : _ctx(ctx) {}

protected:
    UiCtxBase& Ctx() override { return _ctx; }
    const PriorityMap& Priority() const override { return _priority; }

private:
    BenchUiCtx& _ctx;
    PriorityMap _priority;
};

// Toggles the stacked and the plain screen every frame when asked to.
class Toggler final : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    // Stays false during the setup run, so that run sends no commands.
    bool Active = false;
    // Presents both command writers to the visitor; nothing else in this class sets them up before
    // Run uses them.
    void Fields(Quib::FieldVisitor& f) override { f(_show, _hide); }
    void Run() override {
        if (!Active) return;
        // The counter moves only while Active is set, so the first active frame (0) shows both
        // screens, frame 1 hides them, frame 2 shows them again.
        if (_frame++ % 2 == 0) {
            _show.AddNf().Set<Stacked>(true);
            _show.AddNf().Set<Plain>(false);
        } else {
            _hide.AddNf().Set<Stacked>();
            _hide.AddNf().Set<Plain>();
        }
    }

private:
    Quib::IQuibNfSignalWrite<ScreenShowCmd> _show;
    Quib::IQuibNfSignalWrite<ScreenHideCmd> _hide;
    int _frame = 0;
};

// One object stands in for both kinds of init data, which is why ScreensFrame passes it twice.
struct Data : Quib::IQuibServicesInitData, Quib::IQuibSystemsInitData {};

class Feature : public Quib::QuibFeatureBase {
public:
    // Opens AddSystem to Ctx and returns the new system, so that the caller can keep a pointer to
    // it.
    template <class S, class... A> S& Add(A&&... a) { return AddSystem<S>(std::forward<A>(a)...); }
};

class Ctx : public Quib::QuibContextBase {
public:
    explicit Ctx(BenchUiCtx& ui) {
        auto feature = std::make_unique<Feature>();
        // Taken before the feature is moved into the list. The move hands over the unique_ptr and
        // leaves the Feature itself where it is, so the pointer stays good.
        toggler = &feature->Add<Toggler>();
        feature->Add<BenchScreensSystem>(ui);
        FeatureList list;
        list.push_back(std::move(feature));
        // Group 0 is the number ScreensFrame asks to switch to.
        _groups.emplace_back(0, std::move(list));
    }
    Toggler* toggler = nullptr;

protected:
    FeaturesGroupList& FeaturesGroups() override { return _groups; }

private:
    FeaturesGroupList _groups;
};

// The order of the setup matters: the screens are created under the root first, then the UI
// context is added and initialised, and only then is the system context built around it.
void ScreensFrame(benchmark::State& state, bool toggling) {
    Engine::Scene scene;
    const Engine::ObjectHandle root = scene.Create("ui");
    scene.Get(scene.Create("stacked", root))->AddComponent<Stacked>();
    scene.Get(scene.Create("other", root))->AddComponent<Other>();
    scene.Get(scene.Create("plain", root))->AddComponent<Plain>();
    auto& ui = scene.Get(root)->AddComponent<BenchUiCtx>();
    ui.Init();
    Ctx ctx(ui);
    Data data;
    ctx.Init(data, data);
    // The switch happens on the next run, so one untimed Run follows to get it out of the way.
    // Toggling is enabled only after that, which leaves the loop with steady frames.
    ctx.RequestFeaturesGroupSwitchOnNextRun(0);
    ctx.Run();
    ctx.toggler->Active = toggling;
    for (auto _ : state)
        ctx.Run();
}

void BM_ScreensFrameIdle(benchmark::State& state) {
    ScreensFrame(state, false);
}
BENCHMARK(BM_ScreensFrameIdle);

// Every frame either shows a stacked and a plain screen or hides both.
void BM_ScreensFrameShowHide(benchmark::State& state) {
    // Shows and hides alternate, so the time per iteration is the average of the two kinds of
    // frame.
    ScreensFrame(state, true);
}
BENCHMARK(BM_ScreensFrameShowHide);

void BM_HorizontalAlign(benchmark::State& state) {
    Engine::Scene scene;
    const Engine::ObjectHandle row = scene.Create("row");
    scene.Get(row)->AddComponent<Engine::RectTransform>().SetSizeDelta({600, 40});
    // The children exist before the aligner is added. Four of them need 4 * 20 + 3 * 4 = 92 units
    // and sixteen need 380, so both cases fit in the 600-wide row.
    for (int i = 0; i < state.range(0); ++i)
        scene.Get(scene.Create("pip", row))->AddComponent<Engine::RectTransform>().SetSizeDelta({20, 20});
    auto& aligner = scene.Get(row)->AddComponent<KestroUiKit::Layouts::UiHorizontalAligner>();
    aligner.SetMode(KestroUiKit::Layouts::UiHorizontalAligner::EMode::Middle);
    aligner.SetSpace(4);
    for (auto _ : state) {
        aligner.Align();
        // Makes the compiler treat memory as read here, so the layout writes cannot be dropped as
        // unused.
        benchmark::ClobberMemory();
    }
    // Reports the rate per child laid out, not per call of Align.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HorizontalAlign)->Arg(4)->Arg(16);

} // namespace
