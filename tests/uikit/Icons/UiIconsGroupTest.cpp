/*
 * Tests a group that shows icons by id, stacks them in a column and recycles hidden ones by type.
 * Showing takes a free instance of the requested type or makes one from its template; hiding takes
 * the icon out of the column at once but frees it only when its hide animation ends. Time moves
 * only through Step, so a test can act in the middle of a slide or a hide. Star icons write their
 * callbacks to a shared log, which the fixture clears before each test.
 */
#include "uikit/Icons/UiIconsGroup.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Ui/RectTransform.h"
#include "uikit/Icons/UiIconBase.h"

#include <gtest/gtest.h>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Engine::RectTransform;
using Engine::Vec2;
using KestroUiKit::Icons::UiIconBase;
using KestroUiKit::Icons::UiIconsGroup;

// Lives outside the fixture because the icons, which are created by the scene, have no reference
// to it.
std::vector<std::string> Log;

class StarIcon : public Engine::ComponentOf<StarIcon, UiIconBase> {
protected:
    void OnStartShowing() override { Log.push_back(Id() + " showing"); }
    void OnStartHiding() override { Log.push_back(Id() + " hiding"); }
    void OnHidden() override { Log.push_back(Id() + " hidden"); }
};
// A second type, needed to check casts and the per-type free lists. It logs nothing, so the log
// holds star events only.
class CoinIcon : public Engine::ComponentOf<CoinIcon, UiIconBase> {
protected:
    void OnStartShowing() override {}
    void OnStartHiding() override {}
    void OnHidden() override {}
};

// A group with a star and a coin template, icons 40 high stacked down from 10 below the top, 5 apart.
struct IconsScene : ::testing::Test {
    Engine::Scene scene;
    Engine::ObjectHandle holder = scene.Create("holder");
    // Template uses the scene, so these members must stay declared after it.
    Engine::ObjectHandle star = Template<StarIcon>("star");
    Engine::ObjectHandle coin = Template<CoinIcon>("coin");
    UiIconsGroup& group = scene.Get(scene.Create("group"))->AddComponent<UiIconsGroup>();
    int created = 0;

    IconsScene() {
        Log.clear();
        scene.Get(holder)->AddComponent<RectTransform>();
        UiIconsGroup::Settings s;
        s.AppearPos = {300, 0};
        s.StartPosOffsetY = 10;
        s.SpaceBetween = 5;
        s.AlignDuration = 0.2f;
        group.Setup({star, coin}, holder, s);
        // The callback runs for a newly made instance, not for a reused one, which lets the tests
        // tell the two apart by the count.
        group.Init([this](UiIconBase&) { ++created; });
    }
    template <class T> Engine::ObjectHandle Template(const char* name) {
        const Engine::ObjectHandle h = scene.Create(name);
        auto& rt = scene.Get(h)->AddComponent<RectTransform>();
        rt.SetSizeDelta({40, 40});
        // One rect serves both arguments of Setup, so moving and scaling act on the same object.
        scene.Get(h)->AddComponent<T>().Setup(rt, rt);
        return h;
    }
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            scene.Tweens().Step(0.05f);
    }
    static float Y(const UiIconBase& icon) { return icon.MainRt()->AnchoredPosition().y; }
};

TEST_F(IconsScene, ShownIconsStackInAColumnThatSlidesIntoPlace) {
    StarIcon& a = group.ShowIcon<StarIcon>("a");
    EXPECT_EQ(a.MainRt()->AnchoredPosition(), (Vec2{300, 0})) << "appears where set, then slides";
    CoinIcon& b = group.ShowIcon<CoinIcon>("b");
    StarIcon& c = group.ShowIcon<StarIcon>("c");
    Step(0.3f);
    // Icon n settles at -(10 + n * (40 + 5)): -10, -55, -100.
    EXPECT_EQ((std::vector<float>{Y(a), Y(b), Y(c)}), (std::vector<float>{-10, -55, -100}));
    EXPECT_EQ(a.MainRt()->AnchoredPosition().x, 0);
    EXPECT_EQ(created, 3);
    EXPECT_FALSE(scene.Get(star)->ActiveSelf()) << "templates stay hidden";

    // Moving c to the front pushes a and b down one place each and leaves their own order as it
    // was.
    group.MoveIconToFirst("c");
    Step(0.3f);
    EXPECT_EQ((std::vector<float>{Y(c), Y(a), Y(b)}), (std::vector<float>{-10, -55, -100}));
}

TEST_F(IconsScene, ShowingAShownIdReturnsTheSameIconAndAnotherTypeIsABadCast) {
    StarIcon& a = group.ShowIcon<StarIcon>("a");
    Step(0.3f);
    // Moved by hand so that a second alignment would be visible: it would pull the icon back to
    // {0, -10}.
    a.MainRt()->SetAnchoredPosition({7, 7});
    EXPECT_EQ(&group.ShowIcon<StarIcon>("a"), &a);
    Step(0.3f);
    EXPECT_EQ(a.MainRt()->AnchoredPosition(), (Vec2{7, 7})) << "no re-alignment";
    EXPECT_THROW(group.ShowIcon<CoinIcon>("a"), std::bad_cast);
    StarIcon* found = nullptr;
    EXPECT_TRUE(group.TryGetShownIcon("a", found));
    EXPECT_EQ(found, &a);
    EXPECT_FALSE(group.TryGetShownIcon("nope", found));
    // A miss also clears the pointer, which still held the address of a from the lookup before.
    EXPECT_EQ(found, nullptr);
}

TEST_F(IconsScene, AHidingIconIsReusedOnlyOnceItsHideHasEnded) {
    StarIcon& a = group.ShowIcon<StarIcon>("a");
    StarIcon& b = group.ShowIcon<StarIcon>("b");
    Step(0.6f);
    group.HideIcon("a");
    // Long enough for the 0.2 s alignment but not for the hide, so b has moved up while a is not
    // free yet.
    Step(0.2f);
    EXPECT_NEAR(Y(b), -10, 1e-3f) << "the column re-aligns at once";
    EXPECT_EQ(group.FreeIconsCount(typeid(StarIcon)), 0u);
    StarIcon& c = group.ShowIcon<StarIcon>("c");
    EXPECT_NE(&c, &a) << "still hiding: a new one is made";
    EXPECT_EQ(created, 3);
    // Lets the hide of a run out; only then is it switched off and counted as free.
    Step(0.5f);
    EXPECT_FALSE(a.Object().ActiveSelf());
    EXPECT_EQ(group.FreeIconsCount(typeid(StarIcon)), 1u);
    EXPECT_EQ(&group.ShowIcon<StarIcon>("d"), &a) << "hidden now, so reused";
    EXPECT_EQ(created, 3);
}

TEST_F(IconsScene, ShowingWhileHidingKeepsTheIconShownAndOutOfTheFreeList) {
    // Instantiated directly from the template, without the group, so only the icon's own show and
    // hide logic is under test.
    StarIcon& icon = *scene.Get(scene.Instantiate(star, holder))->GetComponent<StarIcon>();
    icon.SetId("x");
    icon.Show();
    Step(0.6f);
    bool hiddenCalled = false;
    icon.Hide([&] { hiddenCalled = true; });
    Step(0.2f);
    // Interrupts the hide: its end callback and OnHidden must not run, and the scale has to come
    // back to 1.
    icon.Show();
    Step(0.6f);
    EXPECT_TRUE(icon.IsShown());
    EXPECT_TRUE(icon.Object().ActiveSelf());
    EXPECT_FALSE(hiddenCalled) << "the dropped hide ran no end step";
    EXPECT_EQ(icon.Object().LocalScale().x, 1);
    EXPECT_EQ(Log, (std::vector<std::string>{"x showing", "x hiding", "x showing"}));
}

// The group hands a hiding icon back once its hide ends; shown again before that, it never ends.
TEST_F(IconsScene, AGroupIconShownAgainWhileHidingIsNotPooledAsFree) {
    StarIcon& a = group.ShowIcon<StarIcon>("a");
    Step(0.6f);
    group.HideIcon("a");
    Step(0.2f);
    // Called on the icon itself, not through the group, so the group learns of it only by its hide
    // callback never arriving.
    a.Show();
    Step(0.6f);
    EXPECT_EQ(group.FreeIconsCount(typeid(StarIcon)), 0u);
    EXPECT_TRUE(a.Object().ActiveSelf());
    EXPECT_NE(&group.ShowIcon<StarIcon>("b"), &a) << "a shown icon is not handed out again";
}

TEST_F(IconsScene, HideAllImmediateHandsEveryIconBack) {
    group.ShowIcon<StarIcon>("a");
    group.ShowIcon<CoinIcon>("b");
    Log.clear();
    // No Step follows, so both hide callbacks and the return to the free lists must happen inside
    // this call, although the icons were still appearing.
    group.HideAllIconsImmediate();
    EXPECT_EQ(Log, (std::vector<std::string>{"a hiding", "a hidden"}));
    EXPECT_EQ(group.FreeIconsCount(typeid(StarIcon)), 1u);
    EXPECT_EQ(group.FreeIconsCount(typeid(CoinIcon)), 1u);
    StarIcon* none = nullptr;
    EXPECT_FALSE(group.TryGetShownIcon("a", none));
}

TEST_F(IconsScene, TwoTemplatesOfOneTypeAreRefused) {
    UiIconsGroup& other = scene.Get(scene.Create("other"))->AddComponent<UiIconsGroup>();
    other.Setup({star, Template<StarIcon>("star2")}, holder, {});
    // Setup accepts the list; the duplicate is found at Init. The type is the key by which
    // ShowIcon picks a template, so two of one type would be ambiguous.
    EXPECT_THROW(other.Init(), std::invalid_argument);
}

} // namespace
