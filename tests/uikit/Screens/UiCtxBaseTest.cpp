/*
 * Builds small hierarchies with screens on children of a root, adds the context to the root and
 * lets Init find them. Lookups by class then either return the one screen of that class or throw
 * Quib::Error. The context is added after the screens, and nothing is looked up before Init.
 */
#include "ScreensFixture.h"

#include <gtest/gtest.h>

namespace ScreensFixture {
namespace {

TEST(UiCtxBaseTest, InitialisesEveryScreenInHierarchyOrderInactiveOnesIncluded) {
    Engine::Scene scene;
    const Engine::ObjectHandle root = scene.Create("ui");
    const Engine::ObjectHandle a = scene.Create("a", root);
    const Engine::ObjectHandle p = scene.Create("p", root);
    scene.Get(a)->AddComponent<A>();
    scene.Get(p)->AddComponent<P>();
    // A search of active objects alone would miss this screen; Init must find it and also activate
    // its object.
    scene.Get(a)->SetActive(false);
    auto& ui = scene.Get(root)->AddComponent<TestUiCtx>();
    std::vector<std::string> seen;
    ui.Init([&](UiScreenBase& s) {
        seen.push_back(Quib::ShortNameOf(typeid(s)));
        EXPECT_TRUE(s.Object().ActiveSelf()) << "Init runs before the callback";
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "P"}));
    EXPECT_TRUE(scene.Get(a)->ActiveSelf());
    EXPECT_FALSE(ui.Get<A>().IsShown());
    // An active object is not a shown screen. The shower holds false rather than nothing, so
    // hiding has really been applied.
    EXPECT_EQ(ui.Get<A>().Shower().IsShown(), std::optional<bool>(false));
    EXPECT_EQ(&ui.Get(typeid(P)), static_cast<UiScreenBase*>(&ui.Get<P>()));
}

TEST(UiCtxBaseTest, UnknownOrDestroyedScreenDoesNotExist) {
    Engine::Scene scene;
    const Engine::ObjectHandle root = scene.Create("ui");
    const Engine::ObjectHandle a = scene.Create("a", root);
    scene.Get(a)->AddComponent<A>();
    auto& ui = scene.Get(root)->AddComponent<TestUiCtx>();
    ui.Init();
    // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the
    // exception.
    EXPECT_THROW(
        {
            try {
                ui.Get<UiMissingScreen>();
            } catch (const Quib::Error& e) {
                EXPECT_STREQ(e.what(), "screen UiMissingScreen does not exist");
                throw;
            }
        },
        Quib::Error);
    // No FlushDestroyed follows: the lookup must fail from the moment of the Destroy call.
    scene.Destroy(a);
    EXPECT_THROW(ui.Get<A>(), Quib::Error);
}

TEST(UiCtxBaseTest, SecondScreenOfOneClassThrowsAfterItsInit) {
    Engine::Scene scene;
    const Engine::ObjectHandle root = scene.Create("ui");
    scene.Get(scene.Create("a1", root))->AddComponent<A>();
    auto& second = scene.Get(scene.Create("a2", root))->AddComponent<A>();
    auto& ui = scene.Get(root)->AddComponent<TestUiCtx>();
    int callbacks = 0;
    EXPECT_THROW(ui.Init([&](UiScreenBase&) { ++callbacks; }), Quib::Error);
    // The duplicate is noticed only after its own Init and callback have run, so both screens are
    // counted and the second is already hidden.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(second.Shower().IsShown(), std::optional<bool>(false));
}

} // namespace
} // namespace ScreensFixture
