/*
 * Covers the scene's object store, transforms, life cycle and per-frame pass. Tests reach objects
 * through handles, which stop existing as soon as the object is destroyed, while the hooks and the
 * freeing wait for FlushDestroyed. Life cycle order is read from the entries that Recorder
 * components append to a log, often cleared after setup so that the expected list holds just the
 * step under test. The log is declared before the scene in those tests, so it still exists while
 * the scene is torn down.
 */
#include "engine/Scene/Scene.h"

#include "engine/Scene/ComponentRef.h"
#include "tests/support/AllocationCounter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Writes its lifecycle calls into a shared log.
class Recorder : public ComponentOf<Recorder> {
public:
    explicit Recorder(std::vector<std::string>* log, std::string tag = "r")
        : _log(log), _tag(std::move(tag)) {}
    int value = 0;
    ComponentRef<Recorder> other;

protected:
    void Awake() override { Write("Awake"); }
    void Start() override { Write("Start"); }
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void Update() override { Write("Update"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void Remap(const ObjectRemap& remap) override { other.Remap(remap); }

private:
    // Entries read tag, colon, hook, such as r:Awake; a copied component writes with the tag of
    // its source.
    void Write(const char* what) { _log->push_back(_tag + ":" + what); }
    std::vector<std::string>* _log;
    std::string _tag;
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(SceneTest, ObjectsStayWhereTheyAreWhileTheSceneGrowsAndFrees) {
    Scene scene;
    std::vector<ObjectHandle> made;
    std::vector<SceneObject*> where;
    for (int i = 0; i < 2500; ++i) { // across a few of the scene's chunks
        made.push_back(scene.Create(std::to_string(i)));
        where.push_back(scene.Get(made.back()));
        where.back()->SetLocalPosition({float(i), 0, 0});
        // Frees an object at or behind the newest one: i = 0 frees object 0, 3 frees 1, 6 frees 3.
        // Flushing every round lets later objects take freed slots while others are still alive.
        if (i % 3 == 0) scene.Destroy(made[std::size_t(i / 2)]);
        scene.FlushDestroyed();
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        SceneObject* o = scene.Get(made[i]);
        // Freed handles give null even if their slot now holds a later object, so the checks below
        // cover the survivors.
        if (!o) continue;
        ASSERT_EQ(o, where[i]) << i;
        ASSERT_EQ(o->Name(), std::to_string(i));
        ASSERT_EQ(o->LocalPosition().x, float(i));
    }
}

TEST(SceneTest, PositionsOfABigSceneStayWithTheirObjects) {
    // Past the scene's first huge page (chunks of 1,024 slots, the first 2 MB of them on the heap).
    constexpr int Count = 100'000;
    Scene scene;
    std::vector<ObjectHandle> made;
    for (int i = 0; i < Count; ++i) {
        made.push_back(scene.Create("o"));
        // Whole numbers up to 100,000 are exact in a float, so the comparisons below need no
        // tolerance and a mixed-up slot shows as a wrong number.
        scene.Get(made.back())->SetLocalPosition({float(i), float(-i), 1});
    }
    for (int i = 0; i < Count; i += 2)
        scene.Destroy(made[std::size_t(i)]);
    scene.FlushDestroyed();
    for (int i = 0; i < Count; ++i) {
        const Vec3* p = scene.LocalPositionOf(made[std::size_t(i)]);
        if (i % 2 == 0) {
            ASSERT_EQ(p, nullptr) << i;
            continue;
        }
        ASSERT_NE(p, nullptr) << i;
        ASSERT_EQ(p->x, float(i));
        ASSERT_EQ(p->y, float(-i));
        ASSERT_EQ(scene.Get(made[std::size_t(i)])->LocalPosition().x, float(i));
    }
    const ObjectHandle again = scene.Create("again"); // a freed slot, its position anew
    ASSERT_NE(scene.LocalPositionOf(again), nullptr);
    EXPECT_EQ(scene.LocalPositionOf(again)->x, 0.f);
}

// A component type that keeps Start and Update as the base has them never joins the update list: a
// warm scene takes any number of them without the heap, whatever room the list has.
TEST(SceneTest, ComponentsWithoutFrameWorkStayOffTheUpdateList) {
    struct Idle : ComponentOf<Idle> {};
    Scene scene;
    std::vector<ObjectHandle> made;
    for (int i = 0; i < 64; ++i)
        made.push_back(scene.Create("idle"));
    for (ObjectHandle h : made)
        scene.Destroy(h);
    scene.FlushDestroyed();
    scene.ReserveComponents<Idle>(64);
    // Run once before counting, so first-pass work is not charged to the loop below.
    scene.UpdateComponents(0.1f);
    const auto before = TestSupport::AllocationCount();
    for (int i = 0; i < 64; ++i)
        scene.Get(scene.Create("idle"))->AddComponent<Idle>();
    scene.UpdateComponents(0.1f);
    EXPECT_EQ(TestSupport::AllocationCount(), before);
}

// Room asked for per-frame components holds while they come and go frame after frame, the holes of
// those gone still open when the next join.
TEST(SceneTest, RoomForPerFrameComponentsHoldsWhileTheyComeAndGo) {
    struct Ticker : ComponentOf<Ticker> {
        // The override, though empty, is what puts this type on the update list.
        void Update() override {}
    };
    Scene scene;
    std::vector<ObjectHandle> made;
    for (int i = 0; i < 64; ++i)
        made.push_back(scene.Create("ticker"));
    for (ObjectHandle h : made)
        scene.Destroy(h);
    scene.FlushDestroyed();
    scene.ReserveComponents<Ticker>(64);
    scene.ReserveFrees(64);
    scene.ReserveLive(0, 32);
    const auto before = TestSupport::AllocationCount();
    // Four rounds add 128 components against room for 64, so places must be reused. Up to 32 holes
    // from one round can still be open when the next 32 join, which is why the room is twice a
    // round.
    for (int round = 0; round < 4; ++round) {
        // Clearing keeps the vector's capacity from the 64 handles above, so refilling it does not
        // allocate.
        made.clear();
        for (int i = 0; i < 32; ++i)
            made.push_back(scene.Get(scene.Create("ticker"))->AddComponent<Ticker>().Handle());
        scene.UpdateComponents(0.1f);
        for (ObjectHandle h : made)
            scene.Destroy(h);
        scene.FlushDestroyed();
    }
    EXPECT_EQ(TestSupport::AllocationCount(), before);
}

TEST(SceneTest, ALayerOutOfRangeMatchesNoMask) {
    Scene scene;
    SceneObject& o = *scene.Get(scene.Create("o"));
    struct Case {
        int set, kept;
    };
    // Covers both ends of the range 0 to 31 and values outside it; 256 would turn into the valid
    // layer 0 if cut to a byte before the check.
    for (const Case c : {Case{0, 0}, Case{5, 5}, Case{31, 31}, Case{32, -1}, Case{256, -1}, Case{-7, -1}}) {
        o.SetLayer(c.set);
        EXPECT_EQ(o.Layer(), c.kept) << c.set;
    }
}

TEST(SceneTest, WorldTransformFollowsParentsRotationAndScale) {
    Scene scene;
    SceneObject& parent = *scene.Get(scene.Create("parent"));
    parent.SetLocalPosition({10, 0, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 3, 1});
    SceneObject& child = *scene.Get(scene.Create("child", parent.Handle()));
    child.SetLocalPosition({1, 1, 2});
    // Scale (2, 3) first, then a quarter turn: (2, 3) -> (-3, 2).
    ExpectNear(child.Position(), {7, 2, 3});
    EXPECT_FLOAT_EQ(child.Rotation(), 90);
    // Runs the transform backwards: (4, 5) minus (10, 0) is (-6, 5), a quarter turn back gives (5,
    // 6), and dividing by (2, 3) gives a local (2.5, 2).
    child.SetPosition({4, 5, 0});
    ExpectNear(child.Position(), {4, 5, 0});
    EXPECT_EQ(child.LossyScale(), (Vec2{2, 3}));
}

TEST(SceneTest, MirroredAndFlatParentsNeedNoInverse) {
    Scene scene;
    SceneObject& parent = *scene.Get(scene.Create("parent"));
    // The x scale mirrors, so local 2 shows as world -2 and world 3 needs local -3; the zero z
    // scale must not disturb x or y.
    parent.SetLocalScale({-1, 1, 0});
    SceneObject& child = *scene.Get(scene.Create("child", parent.Handle()));
    child.SetLocalPosition({2, 1, 0});
    ExpectNear(child.Position(), {-2, 1, 0});
    child.SetPosition({3, 3, 0});
    ExpectNear(child.Position(), {3, 3, 0});

    // A zero x scale has no inverse; setting a world position must stay finite.
    parent.SetLocalScale({0, 1, 1});
    child.SetPosition({5, 6, 0});
    EXPECT_TRUE(std::isfinite(child.LocalPosition().x));
    // Any local x lands on the parent's x when scaled by 0, so just y can be expected to arrive.
    EXPECT_FLOAT_EQ(child.Position().y, 6);
}

TEST(SceneTest, DestroyMarksDeadAtOnceAndFreesAtFrameEnd) {
    std::vector<std::string> log;
    Scene scene;
    const ObjectHandle root = scene.Create("root");
    const ObjectHandle a = scene.Create("a", root);
    const ObjectHandle aChild = scene.Create("a.child", a);
    scene.Get(aChild)->AddComponent<Recorder>(&log);
    log.clear();

    scene.Destroy(a);
    EXPECT_FALSE(scene.Exists(a));
    EXPECT_FALSE(scene.Exists(aChild));
    EXPECT_TRUE(scene.Get(root)->Children().empty());
    EXPECT_TRUE(log.empty()) << "hooks run at frame end";
    scene.Destroy(a); // idempotent
    // Two Destroy calls on a, with the child reached through its parent, still give one OnDisable
    // and one OnDestroy.
    scene.FlushDestroyed();
    EXPECT_EQ(log, (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));

    // The freed slot is reused, the old handle still answers "gone".
    const ObjectHandle reused = scene.Create("reused");
    // Either freed slot may be handed out first, so the test accepts both. The index matches an
    // old handle's, so a handle must hold more than its index to tell old from new.
    EXPECT_EQ(reused.index == a.index || reused.index == aChild.index, true);
    EXPECT_FALSE(scene.Exists(a));
    EXPECT_FALSE(scene.Exists(aChild));
    EXPECT_TRUE(scene.Exists(reused));
    EXPECT_FALSE(scene.Exists(ObjectHandle{}));
}

TEST(SceneTest, InstantiateCopiesStateAndPointsInnerReferencesAtTheCopy) {
    std::vector<std::string> log;
    Scene scene;
    const ObjectHandle outside = scene.Create("outside");
    scene.Get(outside)->AddComponent<Recorder>(&log, "outside");
    const ObjectHandle tpl = scene.CreateTemplate("unit");
    const ObjectHandle body = scene.Create("body", tpl);
    scene.Get(body)->SetLocalPosition({0, 1, 0});
    scene.Get(body)->SetLayer(3);
    auto& rootRec = scene.Get(tpl)->AddComponent<Recorder>(&log, "copy");
    auto& bodyRec = scene.Get(body)->AddComponent<Recorder>(&log, "body");
    rootRec.value = 7;
    // One reference stays inside the template and one leaves it, the two cases Remap has to tell
    // apart.
    rootRec.other = ComponentRef<Recorder>(body);
    bodyRec.other = ComponentRef<Recorder>(outside);
    EXPECT_TRUE(scene.Get(tpl)->IsTemplate());
    log.clear();

    const ObjectHandle parent = scene.Create("parent");
    scene.Get(parent)->SetLocalPosition({100, 0, 0});
    // The position is in world space: under a parent at x 100, a local (3, 4) would come out at
    // (103, 4).
    const ObjectHandle copy = scene.Instantiate(tpl, parent, {3, 4, 0}, 30);
    SceneObject& c = *scene.Get(copy);
    EXPECT_FALSE(c.IsTemplate());
    EXPECT_TRUE(c.ActiveInHierarchy());
    EXPECT_EQ(c.Parent(), parent);
    ExpectNear(c.Position(), {3, 4, 0});
    EXPECT_FLOAT_EQ(c.Rotation(), 30);
    ASSERT_EQ(c.Children().size(), 1u);
    const SceneObject& copyBody = *scene.Get(c.Children()[0]);
    EXPECT_EQ(copyBody.Name(), "body");
    EXPECT_EQ(copyBody.Layer(), 3);

    auto* rec = c.GetComponent<Recorder>();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->value, 7);
    EXPECT_EQ(rec->other.Object(), copyBody.Handle()) << "inner reference follows the copy";
    EXPECT_EQ(copyBody.GetComponent<Recorder>()->other.Object(), outside) << "outer reference is kept";
    EXPECT_GT(rec->Sequence(), bodyRec.Sequence());
    EXPECT_EQ(log, (std::vector<std::string>{"copy:Awake", "copy:OnEnable", "body:Awake", "body:OnEnable"}));

    // Templates never take part in searches.
    std::vector<Recorder*> all;
    scene.FindAll(all, true);
    // These are outside, the copy's root and its body; the template's two are left out although
    // the search includes inactive objects.
    EXPECT_EQ(all.size(), 3u);
}

TEST(SceneTest, LifecycleFollowsActivationAndEnabledFlags) {
    std::vector<std::string> log;
    Scene scene;
    const ObjectHandle h = scene.Create("o");
    SceneObject& o = *scene.Get(h);
    o.SetActive(false);
    auto& rec = o.AddComponent<Recorder>(&log);
    EXPECT_TRUE(log.empty()) << "Awake waits for the first activation";
    scene.UpdateComponents(0);
    EXPECT_TRUE(log.empty());

    o.SetActive(true);
    scene.UpdateComponents(0);
    scene.UpdateComponents(0);
    rec.SetEnabled(false);
    scene.UpdateComponents(0);
    rec.SetEnabled(true);
    o.SetActive(false);
    // The first pass gives Start then Update, the second just Update. No Update appears for the
    // pass while disabled, and enabling again repeats OnEnable but not Awake or Start.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:Update",
                                             "r:OnDisable", "r:OnEnable", "r:OnDisable"}));
    EXPECT_FALSE(rec.IsLive());
}

TEST(SceneTest, FindAllWalksTheHierarchyInOrderAndCanSkipInactive) {
    std::vector<std::string> log;
    Scene scene;
    const ObjectHandle a = scene.Create("a");
    const ObjectHandle b = scene.Create("b");
    const ObjectHandle a1 = scene.Create("a1", a);
    // Components are added in the reverse of the expected order 1, 2, 3, so a result sorted by
    // creation would fail; the walk goes a, its child a1, then b.
    scene.Get(b)->AddComponent<Recorder>(&log).value = 3;
    scene.Get(a1)->AddComponent<Recorder>(&log).value = 2;
    scene.Get(a)->AddComponent<Recorder>(&log).value = 1;
    scene.Get(a)->SetActive(false);

    std::vector<Recorder*> found;
    scene.FindAll(found, true);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->value, 1);
    EXPECT_EQ(found[1]->value, 2);
    EXPECT_EQ(found[2]->value, 3);
    found.clear();
    scene.FindAll(found, false);
    // Object a1 is active itself but drops out with its inactive parent.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->value, 3);
}

TEST(SceneTest, ReparentKeepsTheWorldPositionAndRefusesCycles) {
    Scene scene;
    const ObjectHandle a = scene.Create("a");
    const ObjectHandle b = scene.Create("b", a);
    scene.Get(a)->SetLocalPosition({5, 0, 0});
    scene.Get(b)->SetLocalPosition({1, 0, 0});
    const ObjectHandle c = scene.Create("c");
    scene.Get(c)->SetLocalScale({2, 2, 1});
    // World x 6 is kept under a parent scaled by 2, so the local x has to become 3.
    scene.Get(b)->SetParent(c);
    ExpectNear(scene.Get(b)->Position(), {6, 0, 0});
    EXPECT_EQ(scene.Roots().size(), 2u);
    scene.Get(c)->SetParent(b); // c is b's parent: refused
    EXPECT_FALSE(scene.Get(c)->Parent().IsSet());
}

TEST(SceneTest, ComponentDestroyingDuringUpdateIsSafe) {
    struct Killer : ComponentOf<Killer> {
        ObjectHandle victim;
        void Update() override { GetScene().Destroy(victim); }
    };
    std::vector<std::string> log;
    Scene scene;
    const ObjectHandle a = scene.Create("a");
    const ObjectHandle b = scene.Create("b");
    // Killer is added first and updates first, so the victim still waits its turn in the pass that
    // destroys it; not even Start may run.
    scene.Get(a)->AddComponent<Killer>().victim = b;
    scene.Get(b)->AddComponent<Recorder>(&log);
    log.clear();
    scene.UpdateComponents(0);
    EXPECT_TRUE(log.empty()) << "a destroyed object is not updated in the same pass";
    scene.FlushDestroyed();
    EXPECT_EQ(log, (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
}

} // namespace
} // namespace Engine
