#pragma once

#include "engine/Scene/Scene.h"
#include "framework/Common/TypeNames.h"
#include "framework/Context/QuibContextBase.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenHideCmd.h"
#include "uikit/Screens/ScreenSystems/Commands/ScreenShowCmd.h"
#include "uikit/Screens/ScreenSystems/Events/ScreenHiddenEv.h"
#include "uikit/Screens/ScreenSystems/Events/ScreenShownEv.h"
#include "uikit/Screens/ScreenSystems/ScreensService.h"
#include "uikit/Screens/ScreenSystems/Systems/ScreensSystemBase.h"
#include "uikit/Screens/UiCtxBase.h"
#include "uikit/Screens/UiScreenBase.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ScreensFixture {

using namespace KestroUiKit::Screens;
using namespace KestroUiKit::Screens::ScreenSystems::Commands;
using namespace KestroUiKit::Screens::ScreenSystems::Events;
using KestroUiKit::Screens::ScreenSystems::ScreenData;
using KestroUiKit::Screens::ScreenSystems::ScreensService;
using KestroUiKit::Screens::ScreenSystems::Systems::ScreensSystemBase;

using Log = std::vector<std::string>;

// A screen that writes its hooks into a shared log ("+A" while showing, "-A" while hiding) and can be
// made plain, stubborn (only direct hides) or accepting of child screens.
template <class Self> class FakeScreen : public Engine::ComponentOf<Self, UiScreenBase> {
public:
    Log* HookLog = nullptr;
    bool Plain = false;
    bool OnlyDirectHide = false;
    int PreShowCount = 0;
    // What the hook saw: IsShown already switched, canvases not yet.
    bool ShownSeenInHook = false;
    // Runs inside OnPreShow, as a screen that opens another one would.
    std::function<void()> OnShowHook;

    template <class Child> Self& Accept() {
        this->OwnHierarchy().template Add<Child>();
        return static_cast<Self&>(*this);
    }
    const UiScreenBase::HierarchyDesc* Hierarchy() const override {
        return Plain ? nullptr : UiScreenBase::Hierarchy();
    }
    bool IsOnlyDirectHideAllowed() const override { return OnlyDirectHide; }
    using UiScreenBase::Shower;

protected:
    void OnPreShow() override {
        ++PreShowCount;
        ShownSeenInHook = this->IsShown();
        if (HookLog) HookLog->push_back("+" + Name());
        if (OnShowHook) OnShowHook();
    }
    void OnPreHide() override {
        ShownSeenInHook = this->IsShown();
        if (HookLog) HookLog->push_back("-" + Name());
    }

private:
    static std::string Name() { return Quib::ShortNameOf(typeid(Self)); }
};

class A : public FakeScreen<A> {};
class B : public FakeScreen<B> {};
class C : public FakeScreen<C> {};
class D : public FakeScreen<D> {};
class P : public FakeScreen<P> {};
class Q : public FakeScreen<Q> {};
// Never added to the scene.
class UiMissingScreen : public FakeScreen<UiMissingScreen> {};

class TestUiCtx : public Engine::ComponentOf<TestUiCtx, UiCtxBase> {
public:
    void Init(const ScreenCallback& callback = {}) { InitScreens(callback); }
};

class TestScreensSystem final : public ScreensSystemBase {
public:
    explicit TestScreensSystem(TestUiCtx& ctx) : _ctx(ctx) {}
    PriorityMap Priorities;

protected:
    UiCtxBase& Ctx() override { return _ctx; }
    const PriorityMap& Priority() const override { return Priorities; }

private:
    TestUiCtx& _ctx;
};

// Writes commands during its run, as game systems do; the script runs once.
class CommandWriter : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    Quib::IQuibNfSignalWrite<ScreenShowCmd> Show;
    Quib::IQuibNfSignalWrite<ScreenHideCmd> Hide;
    std::function<void(CommandWriter&)> Script;

    void Fields(Quib::FieldVisitor& f) override { f(Show, Hide); }
    void Run() override {
        if (auto script = std::exchange(Script, {})) script(*this);
    }
};
// Systems are keyed by class: one class per place in the listing.
template <int N> class CommandWriterSystem final : public CommandWriter {};

// Reads the events after the screens system (the orderer puts it there).
class EventReaderSystem final : public Quib::IQuibSystem, public Quib::IQuibRunSystem {
public:
    Quib::IQuibSignalRead<ScreenShownEv> ShownEv;
    Quib::IQuibSignalRead<ScreenHiddenEv> HiddenEv;
    Log Shown;
    Log Hidden;
    std::vector<ScreenShownEv> ShownRecords;

    void Fields(Quib::FieldVisitor& f) override { f(ShownEv, HiddenEv); }
    void Run() override {
        Shown.clear();
        Hidden.clear();
        ShownRecords.clear();
        for (const ScreenShownEv& ev : ShownEv) {
            Shown.push_back(Quib::ShortNameOf(ev.Type()));
            ShownRecords.push_back(ev);
        }
        for (const ScreenHiddenEv& ev : HiddenEv)
            Hidden.push_back(Quib::ShortNameOf(ev.Type()));
    }
};

struct InitData : Quib::IQuibServicesInitData, Quib::IQuibSystemsInitData {};

class Feature : public Quib::QuibFeatureBase {
public:
    template <class S, class... Args> S& Add(Args&&... args) {
        return AddSystem<S>(std::forward<Args>(args)...);
    }
};

class Context : public Quib::QuibContextBase {
public:
    Context() {
        auto feature = std::make_unique<Feature>();
        _main = feature.get();
        FeatureList list;
        list.push_back(std::move(feature));
        _groups.emplace_back(0, std::move(list));
    }
    Feature& Main() { return *_main; }

protected:
    FeaturesGroupList& FeaturesGroups() override { return _groups; }

private:
    FeaturesGroupList _groups;
    Feature* _main = nullptr;
};

// One frame's outcome: the hooks in the order they ran, and the events the reader saw.
struct Frame {
    Log Hooks;
    Log Shown;
    Log Hidden;
};

// A scene with screens A, B, C, D (stacked) and P, Q (plain), the UI context, and an ECS context whose
// one feature lists: a writer, the screens system, the reader, a second writer.
class World {
public:
    World() {
        const Engine::ObjectHandle root = scene.Create("ui");
        Add<A>(root);
        Add<B>(root);
        Add<C>(root);
        Add<D>(root);
        Add<P>(root).Plain = true;
        Add<Q>(root).Plain = true;
        uiCtx = &scene.Get(root)->AddComponent<TestUiCtx>();
        uiCtx->Init();
        writerBefore = &ecs.Main().Add<CommandWriterSystem<0>>();
        screens = &ecs.Main().Add<TestScreensSystem>(*uiCtx);
        reader = &ecs.Main().Add<EventReaderSystem>();
        writerAfter = &ecs.Main().Add<CommandWriterSystem<1>>();
        ecs.Init(data, data);
        ecs.RequestFeaturesGroupSwitchOnNextRun(0);
        Step();
    }

    template <class T> T& Add(Engine::ObjectHandle parent) {
        T& screen = scene.Get(scene.Create(Quib::ShortNameOf(typeid(T)), parent))->template AddComponent<T>();
        screen.HookLog = &hooks;
        return screen;
    }
    template <class T> T& Screen() { return uiCtx->Get<T>(); }
    ScreensService& Service() { return ecs.Services().Get<ScreensService>(); }

    Frame Step() {
        hooks.clear();
        ecs.Run();
        return {hooks, reader->Shown, reader->Hidden};
    }

    // Commands written by a system in one run, carried out in the next: returns that next frame.
    Frame Do(std::function<void(CommandWriter&)> script) {
        writerBefore->Script = std::move(script);
        const Frame written = Step();
        EXPECT_TRUE(written.Hooks.empty()) << "commands took effect in the frame they were written";
        return Step();
    }

    template <class T> static void Show(CommandWriter& w, bool canHideCurrent = false) {
        w.Show.AddNf().Set<T>(canHideCurrent);
    }
    template <class T> static void Hide(CommandWriter& w) { w.Hide.AddNf().Set<T>(); }
    template <class T> Frame ShowNow(bool canHideCurrent = false) {
        return Do([=](CommandWriter& w) { Show<T>(w, canHideCurrent); });
    }
    template <class T> Frame HideNow() {
        return Do([](CommandWriter& w) { Hide<T>(w); });
    }

    Engine::Scene scene;
    Context ecs;
    InitData data;
    Log hooks;
    TestUiCtx* uiCtx = nullptr;
    CommandWriter* writerBefore = nullptr;
    TestScreensSystem* screens = nullptr;
    EventReaderSystem* reader = nullptr;
    CommandWriter* writerAfter = nullptr;
};

} // namespace ScreensFixture
