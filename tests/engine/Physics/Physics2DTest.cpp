/*
 * Checks 2D collider queries, pointer hover and the layer name table against a live Scene. The
 * physics tests place colliders, mostly through AddShape, then ask scene.Physics() straight away,
 * with no frame update in between, so a change to a collider or its object has to show in the very
 * next query. Results carry object handles rather than pointers: a hit is compared with the
 * collider's Handle(), and an empty ObjectHandle stands for no hit. Two parameterised suites hold
 * the tables of casts and filters, while the single tests cover ordering, transforms, hover events
 * and handle lifetime.
 */
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/LayerTable.h"
#include "engine/Physics/Layers.h"
#include "engine/Scene/Scene.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Engine {
namespace {

enum class Kind { Circle, Box, Polygon, Capsule, Edge };

// Layers of the tests' own choosing.
constexpr int Walls = 1;
constexpr int Gates = 2;
constexpr int Rocks = 3;
constexpr int Water = 4;

// One collider at the origin (unless moved), sized about 1 world unit.
Collider2D& AddShape(Scene& scene, Kind kind, Vec3 at = {}, int layer = Layers::Default) {
    const ObjectHandle h = scene.Create("shape");
    SceneObject& o = *scene.Get(h);
    o.SetLocalPosition(at);
    o.SetLayer(layer);
    auto& c = o.AddComponent<Collider2D>();
    switch (kind) {
    case Kind::Circle:
        c.SetCircle(1);
        break;
    case Kind::Box:
        c.SetBox({2, 2});
        break;
    case Kind::Polygon:
        c.SetPolygon({{0, 1}, {-1, -1}, {1, -1}});
        break; // clockwise on purpose
    case Kind::Capsule:
        // A capsule is an edge with a radius: the core runs from x = -1 to 1, so with 0.25 around
        // it the outline reaches x = ±1.25 and y = ±0.25.
        c.SetEdge({-1, 0}, {1, 0}, 0.25f);
        break;
    case Kind::Edge:
        // Radius 0 leaves a bare vertical segment with no area, which can be hit by crossing it or
        // by a point lying exactly on it.
        c.SetEdge({0, -1}, {0, 1}, 0);
        break;
    }
    // The component belongs to the scene, so the reference must not be used once its object has
    // been destroyed and flushed.
    return c;
}

// One row of the linecast table: a segment from a to b against a single shape at the origin.
struct CastCase {
    const char* name;
    Kind kind;
    Vec2 a, b;
    bool hit;
    // Share of the way from a to b at which the shape is entered, from 0 to 1. It is not compared
    // when hit is false.
    float fraction;
};

class LinecastTest : public ::testing::TestWithParam<CastCase> {};

TEST_P(LinecastTest, FirstHitAndFraction) {
    const CastCase& c = GetParam();
    Scene scene;
    Collider2D& col = AddShape(scene, c.kind);
    const RaycastHit2D hit = scene.Physics().Linecast(c.a, c.b);
    // An ASSERT, because the checks below make sense only when the outcome matches the row.
    ASSERT_EQ(static_cast<bool>(hit), c.hit);
    if (!c.hit) return;
    EXPECT_EQ(hit.object, col.Handle());
    EXPECT_NEAR(hit.fraction, c.fraction, 1e-4f);
    // Distance is in world units along the segment: BoxThrough enters at 3/8 of a length of 8,
    // which is 3.
    EXPECT_NEAR(hit.distance, c.fraction * Vec2::Distance(c.a, c.b), 1e-4f);
}

// Fractions come from the entry point. CircleThrough starts at x = -3 and meets the circle at -1,
// so 2 of 6 units; CapsuleSide comes down from y = 2 to 0.25, so 1.75 of 4. A start inside gives
// 0, and a segment ending exactly on the outline still hits with 1. PolygonBesideApex misses
// because at x = 0.8 the slanted side is at y = -0.6, below the segment's end at 0.5. The row
// names become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LinecastTest,
    ::testing::Values(CastCase{"CircleThrough", Kind::Circle, {-3, 0}, {3, 0}, true, 2.0f / 6},
                      CastCase{"CircleMiss", Kind::Circle, {-3, 1.5f}, {3, 1.5f}, false, 0},
                      CastCase{"CircleStopsShort", Kind::Circle, {-3, 0}, {-1.5f, 0}, false, 0},
                      CastCase{"CircleStartInside", Kind::Circle, {0.5f, 0}, {3, 0}, true, 0},
                      CastCase{"CircleTangentEnd", Kind::Circle, {-3, 0}, {-1, 0}, true, 1},
                      CastCase{"BoxThrough", Kind::Box, {-4, 0.5f}, {4, 0.5f}, true, 3.0f / 8},
                      CastCase{"BoxDiagonalMiss", Kind::Box, {2, 3}, {3, 2}, false, 0},
                      CastCase{"BoxStartInside", Kind::Box, {0, 0}, {5, 5}, true, 0},
                      CastCase{"PolygonFromBelow", Kind::Polygon, {0, -3}, {0, 3}, true, 2.0f / 6},
                      CastCase{"PolygonBesideApex", Kind::Polygon, {0.8f, 3}, {0.8f, 0.5f}, false, 0},
                      CastCase{"PolygonStartInside", Kind::Polygon, {0, 0}, {0, -5}, true, 0},
                      CastCase{"CapsuleSide", Kind::Capsule, {0, 2}, {0, -2}, true, 1.75f / 4},
                      CastCase{"CapsuleCap", Kind::Capsule, {-3, 0}, {3, 0}, true, 1.75f / 6},
                      CastCase{"CapsuleMissAboveRadius", Kind::Capsule, {-3, 0.3f}, {3, 0.3f}, false, 0},
                      CastCase{"CapsuleStartInsideRadius", Kind::Capsule, {0.5f, 0.2f}, {0.5f, 4}, true, 0},
                      CastCase{"EdgeCrossed", Kind::Edge, {-2, 0}, {2, 0}, true, 0.5f},
                      CastCase{"EdgeParallelMiss", Kind::Edge, {1, -2}, {1, 2}, false, 0},
                      CastCase{"EdgeCollinearOverlap", Kind::Edge, {0, -3}, {0, 3}, true, 2.0f / 6},
                      CastCase{"ZeroLengthInside", Kind::Box, {0.5f, 0.5f}, {0.5f, 0.5f}, true, 0},
                      CastCase{"ZeroLengthOutside", Kind::Circle, {2, 2}, {2, 2}, false, 0},
                      CastCase{"ZeroLengthOnEdge", Kind::Edge, {0, 0.5f}, {0, 0.5f}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Entry points lie at x = 0, 1, 1 and 5 on a ray of length 10, giving fractions 0, 0.1, 0.1 and
// 0.5. The farthest shape is made first and the nearest last, so creation order alone could not
// give the expected list; it only settles the tie at 0.1.
TEST(Physics2DTest, LinecastAllSortsByDistanceThenCreationOrder) {
    Scene scene;
    Collider2D& far = AddShape(scene, Kind::Circle, {6, 0});
    Collider2D& nearB = AddShape(scene, Kind::Box, {2, 0});
    Collider2D& nearA = AddShape(scene, Kind::Circle, {2, 0}); // same entry point as the box
    Collider2D& start = AddShape(scene, Kind::Capsule, {0, 0});
    std::vector<RaycastHit2D> hits;
    ASSERT_EQ(scene.Physics().LinecastAll({0, 0}, {10, 0}, hits), 4);
    EXPECT_EQ(hits[0].object, start.Handle());
    EXPECT_FLOAT_EQ(hits[0].fraction, 0);
    EXPECT_EQ(hits[1].object, nearB.Handle()) << "equal fraction: made first comes first";
    EXPECT_EQ(hits[2].object, nearA.Handle());
    EXPECT_EQ(hits[3].object, far.Handle());
    EXPECT_EQ(scene.Physics().Linecast({0, 0}, {10, 0}).object, start.Handle());
    // The vector still holds four hits from the call above, so this also shows that a miss empties
    // it instead of appending nothing.
    EXPECT_EQ(scene.Physics().LinecastAll({0, 5}, {10, 5}, hits), 0);
    EXPECT_TRUE(hits.empty());
}

struct FilterCase {
    const char* name;
    // Runs after the box is in place and before the queries, so it can alter or destroy the
    // collider or its object.
    std::function<void(Scene&, Collider2D&)> change;
    LayerMask mask;
    bool hit;
};

class FilterTest : public ::testing::TestWithParam<FilterCase> {};

// Linecast, OverlapPoint and OverlapCircle must agree on who takes part, so one expected value
// serves all three. The geometry always matches, which leaves the mask and the state of the object
// to decide.
TEST_P(FilterTest, WhoTakesPart) {
    const FilterCase& c = GetParam();
    Scene scene;
    Collider2D& col = AddShape(scene, Kind::Box, {}, Rocks);
    c.change(scene, col);
    const bool cast = static_cast<bool>(scene.Physics().Linecast({-5, 0}, {5, 0}, c.mask));
    const bool point = scene.Physics().OverlapPoint({0, 0}, c.mask).IsSet();
    // The circle spans x = 0.5 to 5.5 and the box ends at x = 1, so they overlap without the
    // circle's centre being inside the box.
    const bool circle = scene.Physics().OverlapCircle({3, 0}, 2.5f, c.mask).IsSet();
    EXPECT_EQ(cast, c.hit);
    EXPECT_EQ(point, c.hit);
    EXPECT_EQ(circle, c.hit);
}

// Triggers take part like solid colliders, while disabled, inactive and destroyed ones do not. The
// Destroyed row never calls FlushDestroyed, so an object has to drop out of queries as soon as
// Destroy is called. The layer row likewise expects the new layer to count without an update.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterTest,
    ::testing::Values(
        FilterCase{"OwnLayer", [](Scene&, Collider2D&) {}, Layers::MaskOf(Rocks), true},
        FilterCase{"OtherLayer", [](Scene&, Collider2D&) {}, Layers::MaskOf(Walls) | Layers::MaskOf(Gates),
                   false},
        FilterCase{"AllLayers", [](Scene&, Collider2D&) {}, Layers::All, true},
        FilterCase{"LayerChangeAppliesAtOnce", [](Scene&, Collider2D& c) { c.Object().SetLayer(Water); },
                   Layers::MaskOf(Water), true},
        FilterCase{"Trigger", [](Scene&, Collider2D& c) { c.SetTrigger(true); }, Layers::All, true},
        FilterCase{"Disabled", [](Scene&, Collider2D& c) { c.SetEnabled(false); }, Layers::All, false},
        FilterCase{"InactiveObject", [](Scene&, Collider2D& c) { c.Object().SetActive(false); }, Layers::All,
                   false},
        FilterCase{"Destroyed", [](Scene& s, Collider2D& c) { s.Destroy(c.Handle()); }, Layers::All, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2DTest, OverlapCirclePicksTheNearestThenTheEarliest) {
    Scene scene;
    Collider2D& a = AddShape(scene, Kind::Circle, {3, 0});
    Collider2D& b = AddShape(scene, Kind::Circle, {-2.5f, 0});
    Collider2D& c = AddShape(scene, Kind::Circle, {0, 3});
    EXPECT_EQ(scene.Physics().OverlapCircle({0, 0}, 2.5f), b.Handle());
    EXPECT_EQ(scene.Physics().OverlapCircle({0, 0}, 0.5f), ObjectHandle{});
    // a and c are both 2 away: the earlier one wins.
    scene.Get(b.Handle())->SetActive(false);
    // A radius of exactly 2 just touches both remaining circles, and touching counts as overlap.
    EXPECT_EQ(scene.Physics().OverlapCircle({0, 0}, 2.0f), a.Handle());
    EXPECT_NE(&c, &a);
}

// A ray with zero direction acts as a point test at its origin. The point (0.5, 0.5) lies in both
// shapes, the circle's reach being 1 and the point about 0.71 out, so the box wins by being made
// first.
TEST(Physics2DTest, OverlapPointAndZeroRaysAreTheSameQuery) {
    Scene scene;
    Collider2D& first = AddShape(scene, Kind::Box);
    AddShape(scene, Kind::Circle);
    EXPECT_EQ(scene.Physics().OverlapPoint({0.5f, 0.5f}), first.Handle());
    const RaycastHit2D ray = scene.Physics().Raycast({0.5f, 0.5f}, {0, 0});
    EXPECT_EQ(ray.object, first.Handle());
    EXPECT_FLOAT_EQ(ray.fraction, 0);
    EXPECT_FALSE(scene.Physics().Raycast({3, 3}, {0, 0}));
    // No length is passed here, and the ray still reaches the shapes 9 units away, at x = -1.
    const RaycastHit2D far = scene.Physics().Raycast({-10, 0}, {1, 0});
    EXPECT_NEAR(far.distance, 9, 1e-4f);
}

TEST(Physics2DTest, CollidersFollowTheirObjectsTransform) {
    Scene scene;
    const ObjectHandle parent = scene.Create("parent");
    scene.Get(parent)->SetLocalPosition({10, 0, 0});
    // With z scaled to 0 the full 3D transform has no inverse, so colliders have to be placed
    // without relying on one.
    scene.Get(parent)->SetLocalScale({-2, 1, 0}); // mirrored and flat in z
    const ObjectHandle h = scene.Create("edge", parent);
    scene.Get(h)->SetLocalRotation(90);
    auto& edge = scene.Get(h)->AddComponent<Collider2D>();
    edge.SetEdge({0, 0}, {2, 0}, 0.25f); // after rotation: along y; mirroring keeps it on x = 10
    // The edge ends up from (10, 0) to (10, 2). Its radius stays 0.25 here despite the parent's
    // scale of -2: x = 10.2 is within it and 10.3 is not.
    EXPECT_NE(scene.Physics().OverlapPoint({10.2f, 1}), ObjectHandle{});
    EXPECT_EQ(scene.Physics().OverlapPoint({10.3f, 1}), ObjectHandle{});
    auto& circle = scene.Get(parent)->AddComponent<Collider2D>();
    circle.SetCircle(1, {1, 0}); // centre mirrored to x = 8, radius scaled by 2
    EXPECT_EQ(scene.Physics().OverlapPoint({6.5f, 0}), circle.Handle());
    // Moving the object moves the collider in the same frame.
    scene.Get(parent)->SetLocalPosition({0, 0, 0});
    // The centre is now at x = -2 with radius 2, covering -4 to 0, so -3.5 is inside.
    EXPECT_EQ(scene.Physics().OverlapPoint({-3.5f, 0}), circle.Handle());
}

TEST(Physics2DTest, HoverSendsEnterAndExitOnTheCollidersObject) {
    // Receives hover calls through the interface, as a component on the same object as the
    // collider. The log pointer has to be set before the first UpdateHover, since both handlers
    // use it unchecked.
    struct Hover : ComponentOf<Hover>, IPointerHoverHandler {
        std::vector<std::string>* log = nullptr;
        void OnPointerHoverEnter() override { log->push_back(Object().Name() + " enter"); }
        void OnPointerHoverExit() override { log->push_back(Object().Name() + " exit"); }
    };
    // Declared before the scene so that it outlives the components that point to it.
    std::vector<std::string> log;
    Scene scene;
    Collider2D& a = AddShape(scene, Kind::Circle, {0, 0});
    Collider2D& b = AddShape(scene, Kind::Circle, {5, 0});
    a.Object().SetName("a");
    b.Object().SetName("b");
    a.Object().AddComponent<Hover>().log = &log;
    b.Object().AddComponent<Hover>().log = &log;
    // The second point is still inside a and sends nothing. Moving to b sends the exit before the
    // enter, and x = 2.5 lies in the gap between the circles (1 to 4), so b is left with nothing
    // entered.
    scene.Physics().UpdateHover({0, 0});
    scene.Physics().UpdateHover({0.5f, 0});
    scene.Physics().UpdateHover({5, 0});
    scene.Physics().UpdateHover({2.5f, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a exit", "b enter", "b exit"}));
}

// Unknown input is answered in three ways: NameToLayer gives -1, LayerToName gives an empty
// string, also for a number out of range, and GetMask throws, so a misspelt name cannot turn into
// a mask that silently lacks a layer.
TEST(LayersTest, NamesMasksAndUnknownNames) {
    LayerTable names;
    EXPECT_EQ(names.NameToLayer("Default"), Layers::Default);
    EXPECT_EQ(names.NameToLayer("UI"), Layers::UI);
    EXPECT_EQ(names.NameToLayer("Walls"), -1) << "nothing but the engine's own until defined";
    names.Define(Walls, "Walls");
    names.Define(Gates, "Gates");
    // Repeating the same pair is allowed; only a conflicting one throws.
    names.Define(Walls, "Walls");
    EXPECT_EQ(names.NameToLayer("Walls"), Walls);
    EXPECT_EQ(names.NameToLayer("Nope"), -1);
    EXPECT_EQ(names.NameToLayer(""), -1);
    EXPECT_EQ(names.LayerToName(Gates), "Gates");
    EXPECT_EQ(names.LayerToName(Water), "");
    EXPECT_EQ(names.LayerToName(99), "");
    EXPECT_EQ(names.GetMask({"Walls", "Gates"}), (1u << Walls) | (1u << Gates));
    EXPECT_THROW(names.GetMask({"Wals"}), std::invalid_argument);
}

// Layer numbers run from 0 to Count - 1, and number and name must be unique both ways. The last
// check shows that a refused Define leaves the earlier entry as it was.
TEST(LayersTest, DefiningAClashOrABadLayerThrows) {
    LayerTable names;
    names.Define(Walls, "Walls");
    EXPECT_THROW(names.Define(Gates, "Walls"), std::invalid_argument) << "a name names one layer";
    EXPECT_THROW(names.Define(Walls, "Gates"), std::invalid_argument) << "a layer has one name";
    EXPECT_THROW(names.Define(Layers::Default, "Ground"), std::invalid_argument);
    EXPECT_THROW(names.Define(-1, "Below"), std::invalid_argument);
    EXPECT_THROW(names.Define(Layers::Count, "Above"), std::invalid_argument);
    EXPECT_THROW(names.Define(Water, ""), std::invalid_argument);
    EXPECT_EQ(names.LayerToName(Walls), "Walls");
}

// The hit stores a handle, so it may be kept after the object is gone: Get then returns null
// instead of a dangling pointer.
TEST(Physics2DTest, AHitKeptPastItsObjectAnswersGone) {
    Scene scene;
    Collider2D& col = AddShape(scene, Kind::Circle);
    const RaycastHit2D hit = scene.Physics().Linecast({-5, 0}, {5, 0});
    ASSERT_TRUE(hit);
    scene.Destroy(col.Handle());
    scene.FlushDestroyed();
    EXPECT_EQ(scene.Get(hit.object), nullptr);
}

} // namespace
} // namespace Engine
