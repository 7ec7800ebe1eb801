/*
 * Builds a small game world on a real engine scene and checks the views in it through scene
 * objects, components, physics queries and tweens: location, towers with their path pips, paths,
 * trail, units and bullets. A shared fixture prepares the scene, an initialised world and a
 * two-tower layout, and most tests spawn from these, change one view and read the result back
 * through its handle. Time moves only when a test moves it, by a frame step, a component update or
 * a tween step, so what happens in the same frame can be told from what happens a frame later.
 * Several tests also compare heap allocation counts around work whose room was reserved
 * beforehand, so the warm-up has to come before the first count.
 */
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Layers.h"
#include "engine/Render/ClipPlayer.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/SkeletonData.h"
#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "game/Configs/LocLayout.h"
#include "game/Configs/SkeletonAsset.h"
#include "game/Configs/SpriteAsset.h"
#include "game/Configs/TemplateBullet.h"
#include "game/Configs/TemplateUnit.h"
#include "game/UI/Tower/PathCountContainerView.h"
#include "game/World/WorldBullet.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLayers.h"
#include "game/World/WorldLoc.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldPathsContainer.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldTrailContainer.h"
#include "game/World/WorldUnit.h"
#include "tests/support/AllocationCounter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Game;
using namespace Game::World;

namespace {

constexpr Game::Color Red{1.f, 0.f, 0.f, 1.f};
constexpr Game::Color Green{0.f, 1.f, 0.f, 1.f};
// Half transparent on purpose of the contested path test: an alpha other than 1 and 0.9 shows
// whether a colour's own alpha is kept or replaced.
constexpr Game::Color Blue{0.f, 0.f, 1.f, 0.5f};

// The scene is declared before the world because the world is constructed from a reference to it;
// members are built in declaration order and destroyed in reverse, so the scene outlives the
// world. The layout stores a plain pointer to the background member, which therefore has to stay
// in place while the layout is used.
struct WorldFixture : testing::Test {
    Engine::Scene scene;
    WorldCtx world{scene};
    SpriteAsset bg{"bg", ESpriteShape::Background, {}, {1080.f, 2440.f}, 100.f};
    LocLayout layout;

    WorldFixture() {
        layout.Id = "loc";
        layout.Background = &bg;
        // The id doubles as the x coordinate, so tower 4 stands at (4, 1) and tower 7 at (7, 1).
        // The second point is an offset from the tower, which puts the path point of tower 7 at
        // (7, 1 - 0.6) = (7, 0.4).
        for (int id : {4, 7})
            layout.Towers.push_back(LayoutTower{id, {float(id), 1.f}, {0.f, -0.6f}, {}});
        LayoutObstacle rock;
        // A circle of radius 1 around (0, 5): a vertical cast along x = 0 runs through its centre,
        // while one along x = 3 passes two units clear of its edge.
        rock.Position = {0.f, 5.f};
        rock.Collider.Radius = 1.f;
        layout.Obstacles.push_back(rock);
        world.Init();
    }

    // One frame of the loop as far as the views care: the clock, then per-frame components.
    void NextFrame() {
        // The clock moves before the components update, so an update can tell that a new frame has
        // begun. Updating the components without advancing the clock counts as the same frame,
        // which the pip layout test relies on.
        Engine::Time::Advance(1.0 / 60.0);
        scene.UpdateComponents(1.f / 60.f);
    }

    Engine::LineRenderer& LineOf(Engine::ObjectHandle h) {
        return *scene.Get(h)->GetComponent<Engine::LineRenderer>();
    }
    // The two side lines are the children of a line's object. Side 0 lies at minus the offset and
    // side 1 at plus the offset, so the index picks the side of the path, not one of its ends.
    Engine::LineRenderer& SideOf(Engine::ObjectHandle line, int side) {
        return LineOf(scene.Get(line)->Children()[static_cast<std::size_t>(side)]);
    }
};

// x and y allow for rounding in the offset and midpoint arithmetic; z takes part in none of it and
// is held to zero much more tightly.
void ExpectPoint(Engine::Vec3 p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-5f);
    EXPECT_NEAR(p.y, y, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, 0.f);
}

void ExpectColor(Engine::Color c, Engine::Color want) {
    EXPECT_FLOAT_EQ(c.r, want.r);
    EXPECT_FLOAT_EQ(c.g, want.g);
    EXPECT_FLOAT_EQ(c.b, want.b);
    EXPECT_FLOAT_EQ(c.a, want.a);
}

TEST_F(WorldFixture, SpawnLocReturnsTowersInOrderWithTheirPoints) {
    const auto towers = world.SpawnLoc(layout);
    ASSERT_EQ(towers.size(), 2u);
    EXPECT_EQ(towers[0]->Id(), 4);
    EXPECT_EQ(towers[1]->Id(), 7);
    EXPECT_FLOAT_EQ(towers[1]->StartEndPointPosition().x, 7.f);
    // The tower's y plus the layout offset: 1 - 0.6 = 0.4.
    EXPECT_FLOAT_EQ(towers[1]->StartEndPointPosition().y, 0.4f);
    EXPECT_EQ(towers[0]->Object().Layer(), World::WorldLayers::Tower);
    // The location sits under the placeholder.
    EXPECT_EQ(world.CurrentLoc()->Object().Parent(), world.PlaceHolder());
    // The obstacle blocks a line cast on its layer only.
    const auto mask = Engine::Layers::MaskOf(World::WorldLayers::Obstacles);
    EXPECT_TRUE(scene.Physics().Linecast({0.f, 0.f}, {0.f, 10.f}, mask));
    EXPECT_FALSE(scene.Physics().Linecast({3.f, 0.f}, {3.f, 10.f}, mask));
    ASSERT_NE(world.CurrentLoc(), nullptr);
    // The current location reads as null straight after its object is destroyed, without waiting
    // for the scene to flush its destroyed objects.
    world.DestroyObject(world.CurrentLoc()->Handle());
    EXPECT_EQ(world.CurrentLoc(), nullptr);
}

// A layout without towers still spawns, and the returned list is empty rather than an error.
TEST_F(WorldFixture, EmptyTemplateGivesNoTowers) {
    layout.Towers.clear();
    EXPECT_TRUE(world.SpawnLoc(layout).empty());
}

TEST_F(WorldFixture, UnitsAndBulletsGoWhereTheyBelong) {
    world.SpawnLoc(layout);
    WorldUnit& u = world.SpawnUnit(TemplateUnit{}, {1.f, 2.f});
    WorldBullet& b = world.SpawnBullet(TemplateBullet{}, {3.f, 4.f});
    EXPECT_EQ(u.Object().Parent(), world.PlaceHolder());
    // Units hang under the placeholder, but a bullet is a root object: its parent handle is unset.
    // Code that clears or moves the placeholder's children therefore does not reach bullets this
    // way.
    EXPECT_FALSE(b.Object().Parent().IsSet());
    ExpectPoint(u.Object().Position(), 1.f, 2.f);
    ExpectPoint(b.Object().Position(), 3.f, 4.f);
    EXPECT_FLOAT_EQ(u.Object().Rotation(), 0.f);
    EXPECT_FLOAT_EQ(b.Object().Rotation(), 0.f);
}

TEST_F(WorldFixture, BulletsWithRoomMadeForThemCostTheHeapNothing) {
    // Three bullets are reserved and three are spawned while counting. The one spawned and
    // destroyed before that warms up what the first bullet of a template may set up, and leaves
    // the reserved room free again.
    world.SpawnLoc(layout);
    world.ReserveBullets(3);
    const SpriteAsset dot{"dot", ESpriteShape::Circle, {}, {10.f, 10.f}, 100.f};
    TemplateBullet tpl;
    tpl.Sprite = &dot;
    // The last bullet gone, then names enough come and go for the scene to free the names nobody holds.
    scene.Destroy(world.SpawnBullet(tpl, {0.f, 0.f}).Handle());
    // Each name is different, so the scene has to take in 200 new names and let go of them,
    // instead of finding one name again.
    for (int i = 0; i < 200; ++i)
        scene.Destroy(scene.Create("Freed" + std::to_string(i)));
    // Destroyed objects are released here, ahead of the first count, so that their clean-up does
    // not fall between the two readings.
    scene.FlushDestroyed();
    const auto before = TestSupport::AllocationCount();
    for (int i = 0; i < 3; ++i)
        world.SpawnBullet(tpl, {float(i), 0.f});
    EXPECT_EQ(TestSupport::AllocationCount(), before);
}

// --- Tower ---

struct LabelCase {
    int max, count;
    const char* text;
};

TEST_F(WorldFixture, TowerLabelReadsMaxFromTheMaxCountOn) {
    WorldTower& t = *world.SpawnLoc(layout)[0];
    // Until the location system sets the max count, any garrison reads "max".
    t.SetUnitsCount(0);
    EXPECT_STREQ(t.LabelText(), "max");
    // The switch is at count >= max: 49 of 50 reads "49", while 50 and 51 of 50 both read "max".
    // Zero is printed as a number once a max count is set.
    for (const LabelCase& c : {LabelCase{50, 49, "49"}, LabelCase{50, 50, "max"}, LabelCase{50, 51, "max"},
                               LabelCase{50, 0, "0"}, LabelCase{10, 9, "9"}, LabelCase{10, 10, "max"}}) {
        // The max is set before the count because the label is read right after the count has been
        // set; nothing here promises that changing the max alone rewrites the label.
        t.SetMaxUnitCount(c.max);
        t.SetUnitsCount(c.count);
        EXPECT_STREQ(t.LabelText(), c.text) << c.count << " of " << c.max;
    }
}

// The counter is one less than the number of pips: 0 leaves one pip and 2 gives three. Growing
// appends at the end of the list and shrinking removes from the end, so the first pip keeps its
// handle throughout.
TEST_F(WorldFixture, PathCounterAddsAndDropsTheNewestPips) {
    WorldTower& t = *world.SpawnLoc(layout)[0];
    auto& pips = *t.PathCountContainer();
    t.SetPathCounter(0);
    ASSERT_EQ(pips.ItemsCount(), 1);
    const Engine::ObjectHandle oldest = pips.Items()[0];
    // Lights the first pip, so that the later check can tell a sprite left alone from one reset to
    // the inactive sprite.
    t.SetActivePathCount(1);

    t.SetPathCounter(2);
    ASSERT_EQ(pips.ItemsCount(), 3);
    EXPECT_EQ(pips.Items()[0], oldest);
    // The handles are copied out because shrinking the row changes the list they come from, and
    // they are needed afterwards to show that their objects are gone.
    const std::vector<Engine::ObjectHandle> added(pips.Items().begin() + 1, pips.Items().end());
    // New pips come in unlit; the counter does not touch the sprites of the others.
    auto spriteOf = [&](Engine::ObjectHandle h) {
        return *scene.Get(h)->GetComponent<Engine::Image>()->GetSprite();
    };
    EXPECT_EQ(spriteOf(oldest), pips.SpriteActive());
    for (Engine::ObjectHandle h : added) {
        EXPECT_EQ(spriteOf(h), pips.SpriteInactive());
        EXPECT_EQ(scene.Get(h)->Parent(), pips.Handle());
    }

    t.SetPathCounter(0);
    ASSERT_EQ(pips.ItemsCount(), 1);
    EXPECT_EQ(pips.Items()[0], oldest);
    // Dropped pips stop existing at once as far as handle lookups go, before any flush.
    for (Engine::ObjectHandle h : added)
        EXPECT_FALSE(scene.Exists(h));
}

// Rows with room made for their pips grow to it, drop and grow again without the heap.
TEST_F(WorldFixture, PipsWithRoomMadeForThemCostTheHeapNothing) {
    const std::vector<WorldTower*> towers = world.SpawnLoc(layout);
    ASSERT_GE(towers.size(), 2u);
    towers[0]->SetPathCounter(0);
    // The room is for four pips in each row, which is what a counter of 3 needs.
    world.ReservePips(towers, 4);
    // The scene's own lists warm up: two pips a row, and more objects freed at once than pips.
    for (WorldTower* t : towers)
        t->SetPathCounter(1);
    for (WorldTower* t : towers)
        t->SetPathCounter(0);
    // Sixteen is well above the largest drop in the counted rounds: two rows going from four pips
    // to one free six objects at once.
    for (int i = 0; i < 16; ++i)
        scene.Destroy(scene.Create("Freed"));
    NextFrame();
    scene.FlushDestroyed();
    const auto before = TestSupport::AllocationCount();
    // Each round fills both rows to four pips and then shrinks them to round + 1, that is to one,
    // two and three. The next round grows again from there, so different amounts of regrowth are
    // covered, and the last round leaves three pips.
    for (int round = 0; round < 3; ++round) {
        for (WorldTower* t : towers)
            t->SetPathCounter(3);
        NextFrame();
        for (WorldTower* t : towers)
            t->SetPathCounter(round);
        NextFrame();
        scene.FlushDestroyed();
    }
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_EQ(towers[1]->PathCountContainer()->ItemsCount(), 3);
}

// Lighting goes by position from the start of the list, and the count is clamped to the row: with
// three pips, 7 lights them all and -1 lights none.
TEST_F(WorldFixture, ActivePathCountLightsTheOldestPips) {
    WorldTower& t = *world.SpawnLoc(layout)[0];
    auto& pips = *t.PathCountContainer();
    t.SetPathCounter(2);
    struct Case {
        int count;
        std::vector<bool> lit;
    };
    // The counts go up and down on the same row, so pips must be switched off as well as on. Going
    // from 2 to 1, for example, has to darken the second pip.
    for (const Case& c :
         {Case{0, {false, false, false}}, Case{2, {true, true, false}}, Case{1, {true, false, false}},
          Case{3, {true, true, true}}, Case{7, {true, true, true}}, Case{-1, {false, false, false}}}) {
        t.SetActivePathCount(c.count);
        for (std::size_t i = 0; i < c.lit.size(); ++i) {
            const auto& sprite = *scene.Get(pips.Items()[i])->GetComponent<Engine::Image>()->GetSprite();
            EXPECT_EQ(sprite, c.lit[i] ? pips.SpriteActive() : pips.SpriteInactive())
                << c.count << " pip " << i;
        }
    }
}

TEST_F(WorldFixture, PipsSettleInTheFrameAfterAChange) {
    WorldTower& t = *world.SpawnLoc(layout)[0];
    auto& pips = *t.PathCountContainer();
    NextFrame();
    t.SetPathCounter(2);
    // Pip centres across the row, from the row's own centre.
    auto xOf = [&](int i) {
        const auto* rt =
            scene.Get(pips.Items()[static_cast<std::size_t>(i)])->GetComponent<Engine::RectTransform>();
        return rt->ScreenPosition().x - pips.Object().Position().x;
    };
    // Same frame: not laid out yet, even when the components update.
    scene.UpdateComponents(1.f / 60.f);
    EXPECT_FLOAT_EQ(xOf(0), 0.f);
    EXPECT_FLOAT_EQ(xOf(2), 0.f);
    // Then centred, one pip width and the row's space apart.
    NextFrame();
    // Neighbours are 0.25 apart and the row is centred, so three pips stand at -0.25, 0 and 0.25,
    // and two at -0.125 and 0.125.
    EXPECT_NEAR(xOf(0), -0.25f, 1e-5f);
    EXPECT_NEAR(xOf(1), 0.f, 1e-5f);
    EXPECT_NEAR(xOf(2), 0.25f, 1e-5f);

    // Dropping one re-centres the rest a frame later.
    t.SetPathCounter(1);
    // Until the next frame the remaining pips keep the places they had in the row of three, so a
    // reader in the same frame sees the old layout.
    EXPECT_NEAR(xOf(0), -0.25f, 1e-5f);
    NextFrame();
    EXPECT_NEAR(xOf(0), -0.125f, 1e-5f);
    EXPECT_NEAR(xOf(1), 0.125f, 1e-5f);
}

TEST_F(WorldFixture, PipsAlignAgainTheFrameAfterTheRowIsEnabled) {
    WorldTower& t = *world.SpawnLoc(layout)[0];
    auto& pips = *t.PathCountContainer();
    t.SetPathCounter(1);
    NextFrame();
    auto* first = scene.Get(pips.Items()[0])->GetComponent<Engine::RectTransform>();
    // Read after a full frame, when the row has been laid out, so it is the place the pip must
    // come back to.
    const Engine::Vec2 placed = first->AnchoredPosition();
    first->SetAnchoredPosition({9.f, 0.f}); // knocked out of place while hidden
    pips.Object().SetActive(false);
    // A frame passing while the row is inactive does not put the pip back.
    NextFrame();
    pips.Object().SetActive(true);
    // Enabling the row asks for a new layout but does not run it: the pip is still displaced in
    // this frame and returns in the next one.
    EXPECT_FLOAT_EQ(first->AnchoredPosition().x, 9.f);
    NextFrame();
    EXPECT_FLOAT_EQ(first->AnchoredPosition().x, placed.x);
}

// Hover is shown by moving the object to another layer, which also changes which masks find it. A
// query for the plain tower layer misses a hovered tower, so code looking for towers in either
// state has to combine both layers.
TEST_F(WorldFixture, HoverMovesTheTowerToTheClickableLayerAndBack) {
    WorldTower& t = *world.SpawnLoc(layout)[0];
    const auto towers = Engine::Layers::MaskOf(World::WorldLayers::Tower);
    const auto both = towers | Engine::Layers::MaskOf(World::WorldLayers::TowerClickable);
    scene.Physics().UpdateHover(t.Position());
    EXPECT_EQ(t.Object().Layer(), World::WorldLayers::TowerClickable);
    // An unset handle is how the circle query reports that nothing was found.
    EXPECT_EQ(scene.Physics().OverlapCircle(t.Position(), 0.1f, towers), Engine::ObjectHandle{});
    EXPECT_NE(scene.Physics().OverlapCircle(t.Position(), 0.1f, both), Engine::ObjectHandle{});
    scene.Physics().UpdateHover({-20.f, -20.f});
    EXPECT_EQ(t.Object().Layer(), World::WorldLayers::Tower);
    EXPECT_NE(scene.Physics().OverlapCircle(t.Position(), 0.1f, towers), Engine::ObjectHandle{});
}

TEST_F(WorldFixture, PlayAnimRestartsTheClipOnlyWhenThereIsOne) {
    WorldTower& plain = *world.SpawnLoc(layout)[0];
    plain.PlayAnim(); // no clip: nothing happens

    // This tower is put together by hand, with its animation part as the one part set, because the
    // spawned tower has no clip to play.
    const Engine::ObjectHandle root = scene.Create("AnimatedTower");
    const Engine::ObjectHandle anim = scene.Create("Anim", root);
    auto& clip = scene.Get(anim)->AddComponent<Engine::ClipPlayer>();
    clip.SetSkeletonData(
        std::make_shared<const Engine::SkeletonData>(Engine::SkeletonData::Placeholder("flag", {})));
    clip.SetAnimation("walk", true);
    WorldTower::Parts parts;
    parts.Anim = anim;
    WorldTower& animated = scene.Get(root)->AddComponent<WorldTower>(9, parts);
    // Moves the clip off its start; otherwise a clip time of zero after the call would prove
    // nothing.
    scene.UpdateComponents(0.2f);
    ASSERT_GT(clip.ClipTime(), 0.f);
    animated.PlayAnim();
    EXPECT_FLOAT_EQ(clip.ClipTime(), 0.f);
}

// --- Path ---

struct SideCase {
    const char* name;
    Engine::Vec2 start, end;
    Engine::Vec2 offset; // o = n * sideOffset, n = (d.y, -d.x)
};

// The side offset is 0.4 and n is the path direction turned clockwise. For the slanted case the
// direction is (3, 4) / 5 = (0.6, 0.8), so n = (0.8, -0.6) and the offset is (0.32, -0.24).
// Coinciding points have no direction: the offset must then be zero, with the side lines on the
// main line and no invalid numbers from dividing by a zero length.
TEST_F(WorldFixture, SideLinesStandSideOffsetAwayOnBothSides) {
    for (const SideCase& c : {SideCase{"east", {0.f, 0.f}, {4.f, 0.f}, {0.f, -0.4f}},
                              SideCase{"north", {0.f, 0.f}, {0.f, 3.f}, {0.4f, 0.f}},
                              SideCase{"slanted", {1.f, 1.f}, {4.f, 5.f}, {0.32f, -0.24f}},
                              SideCase{"west", {2.f, 0.f}, {-2.f, 0.f}, {0.f, 0.4f}},
                              SideCase{"coinciding points", {1.f, 1.f}, {1.f, 1.f}, {0.f, 0.f}}}) {
        SCOPED_TRACE(c.name);
        WorldPath& p = world.PathsContainer().AddPath(c.start, c.end, Green);
        const Engine::ObjectHandle line = p.GetParts().OneLine;
        ExpectPoint(LineOf(line).GetPosition(0), c.start.x, c.start.y);
        ExpectPoint(LineOf(line).GetPosition(1), c.end.x, c.end.y);
        auto& first = SideOf(line, 0);
        auto& second = SideOf(line, 1);
        ASSERT_EQ(first.PositionCount(), 2);
        ASSERT_EQ(second.PositionCount(), 2);
        // The first side is shifted by minus the offset and the second by plus the offset, both
        // ends alike, so the sides stay parallel to the path.
        ExpectPoint(first.GetPosition(0), c.start.x - c.offset.x, c.start.y - c.offset.y);
        ExpectPoint(first.GetPosition(1), c.end.x - c.offset.x, c.end.y - c.offset.y);
        ExpectPoint(second.GetPosition(0), c.start.x + c.offset.x, c.start.y + c.offset.y);
        ExpectPoint(second.GetPosition(1), c.end.x + c.offset.x, c.end.y + c.offset.y);
        ExpectColor(first.StartColor(), {0.f, 1.f, 0.f, 1.f});
        ExpectColor(second.EndColor(), {0.f, 1.f, 0.f, 1.f});
    }
}

// The colour passed in supplies red, green and blue, while its alpha is replaced, even when it is
// 0 or 1.
TEST_F(WorldFixture, MainLineAlphaIsAlwaysPointNine) {
    WorldPath& p = world.PathsContainer().AddPath({0.f, 0.f}, {4.f, 0.f}, Green);
    for (float alpha : {0.f, 0.2f, 1.f}) {
        p.SetColorOneLine(Game::Color{1.f, 0.f, 0.f, alpha});
        ExpectColor(LineOf(p.GetParts().OneLine).StartColor(), {1.f, 0.f, 0.f, 0.9f});
        ExpectColor(LineOf(p.GetParts().OneLine).EndColor(), {1.f, 0.f, 0.f, 0.9f});
    }
}

TEST_F(WorldFixture, ContestedPathSplitsAtTheMidpointInBothColours) {
    WorldPath& p = world.PathsContainer().AddPath({0.f, 0.f}, {4.f, 2.f}, Green);
    // The main line's colour has to be set first, since the half on the start side takes its
    // colour from it, alpha 0.9 included. The other half uses the colour given to the split call
    // as it is, with its alpha of 0.5.
    p.SetColorOneLine(Red);
    p.SetDoubleLine(Blue);
    const auto& parts = p.GetParts();
    // The single line and the container of the two halves take turns: splitting hides one and
    // shows the other, and going back swaps them again.
    EXPECT_FALSE(scene.Get(parts.OneLine)->ActiveSelf());
    EXPECT_TRUE(scene.Get(parts.DoubleLineContainer)->ActiveSelf());

    const Engine::Color mine{1.f, 0.f, 0.f, 0.9f};
    const Engine::Color theirs{0.f, 0.f, 1.f, 0.5f};
    auto& first = LineOf(parts.FromDoubleStartLine);
    auto& second = LineOf(parts.FromDoubleEndLine);
    ExpectPoint(first.GetPosition(0), 0.f, 0.f);
    ExpectPoint(first.GetPosition(1), 2.f, 1.f);
    ExpectPoint(second.GetPosition(0), 2.f, 1.f);
    ExpectPoint(second.GetPosition(1), 4.f, 2.f);
    ExpectColor(first.StartColor(), mine);
    ExpectColor(first.EndColor(), mine);
    ExpectColor(second.StartColor(), theirs);
    ExpectColor(second.EndColor(), theirs);
    // Each half has its own side lines in its own colour.
    ExpectColor(SideOf(parts.FromDoubleStartLine, 1).StartColor(), mine);
    ExpectColor(SideOf(parts.FromDoubleEndLine, 0).EndColor(), theirs);
    const Engine::Vec3 side = SideOf(parts.FromDoubleEndLine, 1).GetPosition(1);
    EXPECT_NEAR(Engine::Vec2::Distance(side.XY(), {4.f, 2.f}), p.SideOffset(), 1e-5f);
    // Side 0 of the first half at the midpoint (2, 1). The direction is (4, 2) / sqrt(20), so n =
    // (2, -4) / sqrt(20), and subtracting 0.4 n gives about (1.821, 1.358).
    ExpectPoint(SideOf(parts.FromDoubleStartLine, 0).GetPosition(1), 2.f - 0.4f * (2.f / std::sqrt(20.f)),
                1.f + 0.4f * (4.f / std::sqrt(20.f)));

    p.SetActiveOneLine();
    EXPECT_TRUE(scene.Get(parts.OneLine)->ActiveSelf());
    EXPECT_FALSE(scene.Get(parts.DoubleLineContainer)->ActiveSelf());
}

TEST_F(WorldFixture, PathColliderIsADisabledTriggerEdgeOnThePathLayer) {
    WorldPath& p = world.PathsContainer().AddPath({0.f, 0.f}, {4.f, 0.f}, Green);
    // The components are collected into a list rather than fetched singly, so that a duplicate
    // collider would show up in the count.
    std::vector<Engine::Collider2D*> colliders;
    p.Object().GetComponents(colliders);
    ASSERT_EQ(colliders.size(), 1u);
    const Engine::Collider2D& c = *colliders[0];
    EXPECT_EQ(c.Type(), Engine::EColliderType::Edge);
    ASSERT_EQ(c.Points().size(), 2u);
    EXPECT_FLOAT_EQ(c.Points()[0].x, 0.f);
    EXPECT_FLOAT_EQ(c.Points()[1].x, 4.f);
    EXPECT_FLOAT_EQ(c.EdgeRadius(), 0.25f);
    EXPECT_TRUE(c.IsTrigger());
    EXPECT_FALSE(c.Enabled());
    EXPECT_EQ(p.Object().Layer(), World::WorldLayers::Path);

    // A second setup keeps the one collider.
    p.SetupCollider();
    colliders.clear();
    p.Object().GetComponents(colliders);
    EXPECT_EQ(colliders.size(), 1u);

    const auto mask = Engine::Layers::MaskOf(World::WorldLayers::Path);
    EXPECT_FALSE(scene.Physics().Linecast({2.f, -1.f}, {2.f, 1.f}, mask)); // disabled until a swipe
    // The collider is enabled separately from its setup; with it disabled the same cast finds
    // nothing, although its shape and layer are already in place.
    p.SetActiveCollider(true);
    EXPECT_TRUE(scene.Physics().Linecast({2.f, -1.f}, {2.f, 1.f}, mask));
    // The edge radius makes a capsule: a swipe just short of the line still cuts it.
    EXPECT_TRUE(scene.Physics().Linecast({-1.f, 0.2f}, {5.f, 0.2f}, mask));
    EXPECT_FALSE(scene.Physics().Linecast({-1.f, 0.3f}, {5.f, 0.3f}, mask));
    EXPECT_FALSE(
        scene.Physics().Linecast({2.f, -1.f}, {2.f, 1.f}, Engine::Layers::MaskOf(World::WorldLayers::Tower)));
    p.SetActiveCollider(false);
    EXPECT_FALSE(scene.Physics().Linecast({2.f, -1.f}, {2.f, 1.f}, mask));
}

TEST_F(WorldFixture, PathEndsMoveWithoutTheSideLines) {
    WorldPath& p = world.PathsContainer().AddPath({0.f, 0.f}, {4.f, 0.f}, Green);
    p.SetStartPosition({1.f, 1.f});
    p.SetEndPosition({5.f, 1.f});
    ExpectPoint(LineOf(p.GetParts().OneLine).GetPosition(0), 1.f, 1.f);
    ExpectPoint(LineOf(p.GetParts().OneLine).GetPosition(1), 5.f, 1.f);
    // Side 0 still starts at the first start point minus the offset (0, -0.4), which is (0, 0.4).
    // Had it followed the moved end it would be at (1, 1.4).
    ExpectPoint(SideOf(p.GetParts().OneLine, 0).GetPosition(0), 0.f, 0.4f);
}

TEST_F(WorldFixture, PreviewShowsHidesAndIsTheTemplateOfNewPaths) {
    WorldPathsContainer& paths = world.PathsContainer();
    WorldPath& preview = paths.Preview();
    EXPECT_FALSE(preview.Object().ActiveSelf()); // hidden by Init

    // Showing places the start and the second call places the end, so both are needed before the
    // line has its full position.
    paths.ShowPreview({1.f, 2.f});
    paths.SetPreviewEnd({3.f, 4.f});
    EXPECT_TRUE(preview.Object().ActiveSelf());
    ExpectPoint(LineOf(preview.GetParts().OneLine).GetPosition(0), 1.f, 2.f);
    ExpectPoint(LineOf(preview.GetParts().OneLine).GetPosition(1), 3.f, 4.f);
    paths.SetPreviewBlocked(Red, true);
    ExpectColor(LineOf(preview.GetParts().OneLine).StartColor(), {1.f, 0.f, 0.f, 0.9f});

    // A new path starts with the preview's current line colour; the given colour is its sides'.
    WorldPath& path = paths.AddPath({0.f, 0.f}, {0.f, 5.f}, Green);
    EXPECT_TRUE(path.Object().ActiveSelf());
    EXPECT_EQ(path.Object().Parent(), paths.Handle());
    ExpectColor(LineOf(path.GetParts().OneLine).StartColor(), {1.f, 0.f, 0.f, 0.9f});
    // The colour argument of a new path reaches its side lines here, not its main line; a caller
    // that wants the main line in the same colour sets it separately.
    ExpectColor(SideOf(path.GetParts().OneLine, 0).StartColor(), {0.f, 1.f, 0.f, 1.f});

    paths.SetPreviewBlocked(Red, false);
    // Unblocking returns the line to white whatever colour is passed along, again with the main
    // line's fixed alpha.
    ExpectColor(LineOf(preview.GetParts().OneLine).StartColor(), {1.f, 1.f, 1.f, 0.9f});
    paths.HidePreview();
    EXPECT_FALSE(preview.Object().ActiveSelf());
    // A path is its own object beside the preview under the container, so hiding the preview
    // leaves it shown.
    EXPECT_TRUE(path.Object().ActiveSelf());
}

// What a path view shows and what a query of it meets, object by object.
std::string Describe(const Engine::Scene& scene, Engine::ObjectHandle h) {
    const Engine::SceneObject* o = scene.Get(h);
    if (!o) return "gone\n";
    std::ostringstream out;
    const Engine::Vec3 at = o->LocalPosition();
    out << o->Name() << (o->ActiveSelf() ? " on" : " off") << " layer " << o->Layer() << " at " << at.x << ','
        << at.y << ',' << at.z;
    if (const auto* r = o->GetComponent<Engine::LineRenderer>()) {
        out << " line";
        for (int i = 0; i < r->PositionCount(); ++i)
            out << ' ' << r->GetPosition(i).x << ',' << r->GetPosition(i).y << ',' << r->GetPosition(i).z;
        for (const Engine::Color c : {r->StartColor(), r->EndColor()})
            out << " rgba " << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
        out << " width " << r->StartWidth() << ',' << r->EndWidth() << (r->Enabled() ? "" : " disabled");
    }
    if (const auto* c = o->GetComponent<Engine::Collider2D>()) {
        out << " collider " << int(c->Type());
        for (const Engine::Vec2 p : c->Points())
            out << ' ' << p.x << ',' << p.y;
        out << " radius " << c->EdgeRadius() << (c->IsTrigger() ? " trigger" : "")
            << (c->Enabled() ? " enabled" : " disabled");
    }
    out << '\n';
    for (const Engine::ObjectHandle child : o->Children())
        out << Describe(scene, child);
    return out.str();
}

// Views made ahead wait parked, out of the world: the paths made next take them, not the heap, and
// are hit where they are drawn.
TEST_F(WorldFixture, ViewsMadeAheadAreTakenByTheNextPaths) {
    WorldPathsContainer& paths = world.PathsContainer();
    paths.ReserveViews(3);
    EXPECT_EQ(paths.ParkedCount(), 3u);
    // The argument is the number of views that should be waiting, not a number to add: asking for
    // two when three are parked changes nothing.
    paths.ReserveViews(2);
    EXPECT_EQ(paths.ParkedCount(), 3u) << "three are there";
    const auto mask = Engine::Layers::MaskOf(World::WorldLayers::Path);
    // The views spend a frame parked before the count starts, and the loop then uses up exactly
    // the three that were made.
    NextFrame();
    const auto before = TestSupport::AllocationCount();
    for (int i = 0; i < 3; ++i) {
        WorldPath& p = paths.AddPath({float(i), 0.f}, {float(i), 5.f}, Green);
        p.SetActiveCollider(true);
    }
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_EQ(paths.ParkedCount(), 0u);
    NextFrame();
    // The cast crosses x = 0 at y = 2, inside the first path, which runs from y = 0 to 5. At y = 7
    // it is beyond the end even with the edge radius added, so the collider has taken the path's
    // points and not some earlier place.
    EXPECT_TRUE(scene.Physics().Linecast({-0.5f, 2.f}, {0.5f, 2.f}, mask));
    EXPECT_FALSE(scene.Physics().Linecast({-0.5f, 7.f}, {0.5f, 7.f}, mask));
}

TEST_F(WorldFixture, ARemovedPathsViewIsTheNextPathsRebuiltAsIfNew) {
    WorldPathsContainer& paths = world.PathsContainer();
    WorldPath& old = paths.AddPath({0.f, 0.f}, {4.f, 0.f}, Green);
    // Every state a used view can carry over is set here: another line colour, the split form and
    // an enabled collider. Each has to be undone before the view serves again.
    old.SetColorOneLine(Red);
    old.SetDoubleLine(Blue);
    old.SetActiveCollider(true); // removed mid-swipe
    NextFrame();
    const Engine::ObjectHandle oldView = old.Handle();
    // Removing a path parks its view instead of destroying it, which is why the old reference can
    // still be used below. It must be treated as given up all the same, since the next path takes
    // over the same object.
    paths.RemovePath(old);
    paths.RemovePath(old);             // once parked, it stays parked once
    paths.RemovePath(paths.Preview()); // the preview is never parked
    EXPECT_EQ(paths.ParkedCount(), 1u);
    EXPECT_FALSE(old.Object().ActiveSelf());
    const auto mask = Engine::Layers::MaskOf(World::WorldLayers::Path);
    // The collider was on when the path was removed, so a parked view must also drop out of
    // physics queries, not just out of sight.
    EXPECT_FALSE(scene.Physics().Linecast({2.f, -1.f}, {2.f, 1.f}, mask));

    const auto before = TestSupport::AllocationCount();
    WorldPath& path = paths.AddPath({1.f, 2.f}, {1.f, 7.f}, Red);
    path.SetColorOneLine(Green);
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_EQ(path.Handle(), oldView);
    EXPECT_EQ(paths.ParkedCount(), 0u);

    // The same path made in a world that never had one.
    Engine::Scene freshScene;
    WorldCtx fresh(freshScene);
    fresh.Init();
    WorldPath& made = fresh.PathsContainer().AddPath({1.f, 2.f}, {1.f, 7.f}, Red);
    made.SetColorOneLine(Green);
    // Compares the reused view with a newly built one after the same calls on both, so any
    // leftover from its former path appears as a difference in the text.
    EXPECT_EQ(Describe(scene, path.Handle()), Describe(freshScene, made.Handle()));

    // A swipe finds it at its new place only.
    path.SetActiveCollider(true);
    // The old path ran along y = 0 through this cast. The new one stands at x = 1 from y = 2 to 7,
    // so the cast now misses it, while the next one crosses it at y = 4.
    EXPECT_FALSE(scene.Physics().Linecast({2.f, -1.f}, {2.f, 1.f}, mask));
    EXPECT_EQ(scene.Physics().Linecast({0.f, 4.f}, {2.f, 4.f}, mask).object, path.Handle());
}

// A view taken again stands where a new one would: drawn after the paths made before it, and behind
// them when a query meets both at once.
TEST_F(WorldFixture, ATakenViewComesAfterThePathsMadeBeforeIt) {
    WorldPathsContainer& paths = world.PathsContainer();
    WorldPath& first = paths.AddPath({0.f, 0.f}, {4.f, 0.f}, Green);
    const Engine::ObjectHandle firstView = first.Handle();
    WorldPath& second = paths.AddPath({0.f, 0.f}, {0.f, 4.f}, Green);
    paths.RemovePath(first);
    WorldPath& third = paths.AddPath({0.f, 0.f}, {4.f, 0.f}, Green);
    // The rest of the test depends on the third path being the first one's view; otherwise the
    // order below would say nothing about reuse.
    ASSERT_EQ(third.Handle(), firstView);

    std::vector<Engine::ObjectHandle> order;
    for (const Engine::ObjectHandle h : scene.Get(paths.Handle())->Children())
        order.push_back(h);
    // The taken view moves to the end of the container's children instead of returning to its
    // former slot ahead of the second path.
    EXPECT_EQ(order,
              (std::vector<Engine::ObjectHandle>{paths.Preview().Handle(), second.Handle(), firstView}));

    second.SetActiveCollider(true);
    third.SetActiveCollider(true);
    // A swipe that starts inside both meets them at once: the one made first is cut.
    const auto mask = Engine::Layers::MaskOf(World::WorldLayers::Path);
    // The start (0.1, 0.1) is 0.1 from both paths and so within the edge radius of 0.25. The tie
    // goes to the second path, because the reused view now counts as the newer one even though its
    // object was created earlier.
    EXPECT_EQ(scene.Physics().Linecast({0.1f, 0.1f}, {1.f, 1.f}, mask).object, second.Handle());

    // Parked and taken over and over, the views keep to the room made as they were built.
    NextFrame();
    WorldPath* older = &second;
    WorldPath* newer = &third;
    const auto before = TestSupport::AllocationCount();
    // Each round removes the longer-standing path and at once takes its view back as the newest,
    // so the two views swap roles every time. Anything that grew with each park and take would
    // show in the count.
    for (int i = 0; i < 20; ++i) {
        paths.RemovePath(*older);
        WorldPath& again = paths.AddPath({0.f, 0.f}, {4.f, 4.f}, Green);
        older = newer;
        newer = &again;
    }
    EXPECT_EQ(TestSupport::AllocationCount(), before);
}

TEST_F(WorldFixture, TrailFollowsTheSwipeWhileShown) {
    WorldTrailContainer& trail = world.TrailContainer();
    Engine::SceneObject& o = *scene.Get(trail.Trail());
    EXPECT_FALSE(o.ActiveSelf()); // hidden by Init
    trail.ShowTrail();
    EXPECT_TRUE(o.ActiveSelf());
    trail.UpdateTrail({2.f, -3.f});
    // The trail object itself is moved, so its world position is the swipe point.
    ExpectPoint(o.Position(), 2.f, -3.f);
    trail.HideTrail();
    EXPECT_FALSE(o.ActiveSelf());
}

// --- Unit ---

TEST_F(WorldFixture, UnitSkeletonWearsTheSkinAndWalks) {
    SkeletonAsset asset;
    asset.Id = "sk";
    asset.Skins.push_back({"blue", Green});
    WorldUnit& u = world.SpawnUnit(TemplateUnit{}, {0.f, 0.f});
    u.SpawnUnitSkeleton(&asset, "blue");
    const auto& clip = *u.Object().GetComponent<Engine::ClipPlayer>();
    EXPECT_EQ(clip.Skin(), "blue");
    EXPECT_EQ(clip.ClipName(), "walk");
    EXPECT_TRUE(clip.Loop());
    ASSERT_NE(clip.Data(), nullptr);
    // One engine skeleton per asset, shared by the units that wear it.
    WorldUnit& other = world.SpawnUnit(TemplateUnit{}, {1.f, 0.f});
    // This unit asks for a different skin from the same asset; the skeleton data is still the same
    // object, since the skin is chosen per clip player.
    other.SpawnUnitSkeleton(&asset, "red");
    EXPECT_EQ(other.Object().GetComponent<Engine::ClipPlayer>()->Data(), clip.Data());
}

TEST_F(WorldFixture, UnitFacesLeftOnlyWhenItsTargetLiesToTheLeft) {
    struct Case {
        Engine::Vec2 source, target;
        bool mirrored;
    };
    // The test is strictly on x: a target straight above keeps the unit unmirrored, while one just
    // 0.01 to the left mirrors it. The height of the target plays no part.
    for (const Case& c : {Case{{1.f, 0.f}, {1.f, 5.f}, false}, Case{{2.f, 0.f}, {1.f, 5.f}, true},
                          Case{{0.f, 0.f}, {3.f, -1.f}, false}, Case{{0.f, 0.f}, {-0.01f, 0.f}, true}}) {
        TemplateUnit tpl;
        tpl.Scale = 0.8f;
        WorldUnit& u = world.SpawnUnit(tpl, c.source);
        u.SetRotate(c.source, c.target);
        // Mirroring is a negative x scale that keeps the template's size, so 0.8 becomes -0.8. The
        // sign is set from the direction on each call rather than flipped, so repeated calls
        // agree.
        EXPECT_FLOAT_EQ(u.Object().LocalScale().x, c.mirrored ? -0.8f : 0.8f);
        EXPECT_FLOAT_EQ(u.Object().LocalScale().y, 0.8f);
        // Facing left again keeps it left.
        u.SetRotate(c.source, c.target);
        EXPECT_FLOAT_EQ(u.Object().LocalScale().x, c.mirrored ? -0.8f : 0.8f);
    }
}

TEST_F(WorldFixture, DeathPlaysItsClipFadesOverOneSecondThenDestroys) {
    TemplateUnit tpl;
    tpl.DeathAnimType = EDeathAnimType::die2;
    WorldUnit& u = world.SpawnUnit(tpl, {1.f, 2.f});
    SkeletonAsset asset;
    u.SpawnUnitSkeleton(&asset, "");
    auto& clip = *u.Object().GetComponent<Engine::ClipPlayer>();
    // Lets the walk clip run on, so that the clip time of zero after the death call shows a
    // restart.
    scene.UpdateComponents(0.4f);
    ASSERT_GT(clip.ClipTime(), 0.f);
    // The handle is taken while the unit is alive: once the fade ends the unit reference is no
    // longer usable, and its existence can be asked for only through the scene.
    const Engine::ObjectHandle h = u.Handle();

    u.DestroyUnitWithAnim();
    EXPECT_EQ(clip.ClipName(), "die2");
    EXPECT_FALSE(clip.Loop());
    EXPECT_FLOAT_EQ(clip.ClipTime(), 0.f);
    EXPECT_FLOAT_EQ(u.FadeDuration(), 1.f);
    // The steps add up to 0.5, 0.99 and 1.01 seconds: half faded, just short of the end, and past
    // it. The unit is destroyed by the step that completes the fade, with no flush in between.
    scene.Tweens().Step(0.5f);
    ASSERT_TRUE(scene.Exists(h));
    EXPECT_GT(clip.Alpha(), 0.f);
    EXPECT_LT(clip.Alpha(), 1.f);
    scene.Tweens().Step(0.49f);
    EXPECT_TRUE(scene.Exists(h));
    scene.Tweens().Step(0.02f);
    EXPECT_FALSE(scene.Exists(h));
    scene.FlushDestroyed();
}

// No skeleton is given to these units, so the death call must cope with a unit that has none and
// still name the clip after the template's type.
TEST_F(WorldFixture, DeathClipNamesFollowTheTemplate) {
    for (auto [type, name] : {std::pair{EDeathAnimType::die, "die"}, std::pair{EDeathAnimType::die1, "die1"},
                              std::pair{EDeathAnimType::die4, "die4"}}) {
        TemplateUnit tpl;
        tpl.DeathAnimType = type;
        WorldUnit& u = world.SpawnUnit(tpl, {0.f, 0.f});
        u.DestroyUnitWithAnim();
        EXPECT_EQ(u.Object().GetComponent<Engine::ClipPlayer>()->ClipName(), name);
    }
}

TEST_F(WorldFixture, ASecondDeathCallLeavesTheRunningFadeAlone) {
    WorldUnit& u = world.SpawnUnit(TemplateUnit{}, {0.f, 0.f});
    const Engine::ObjectHandle h = u.Handle();
    u.DestroyUnitWithAnim();
    const Engine::Tween fade = u.DeathFade();
    scene.Tweens().Step(0.6f);
    // The fade is 0.6 seconds in. Leaving it alone ends it at 0.6 + 0.41 = 1.01, so the unit is
    // gone after the next step; a restarted fade would have run for just 0.41 and the unit would
    // still exist.
    u.DestroyUnitWithAnim();
    EXPECT_EQ(u.DeathFade(), fade);
    EXPECT_EQ(scene.Tweens().ActiveCount(), 1);
    scene.Tweens().Step(0.41f);
    EXPECT_FALSE(scene.Exists(h));
    scene.FlushDestroyed();
}

TEST_F(WorldFixture, AKilledDeathFadeStillDestroysTheUnit) {
    WorldUnit& u = world.SpawnUnit(TemplateUnit{}, {0.f, 0.f});
    const Engine::ObjectHandle h = u.Handle();
    u.DestroyUnitWithAnim();
    scene.Tweens().Step(0.2f);
    ASSERT_TRUE(u.DeathFade().IsActive());
    // Destruction hangs on the fade ending in any way, not on its completing: killing it at 0.2
    // seconds destroys the unit within this very call. The unit reference must not be used after
    // it.
    u.DeathFade().Kill();
    EXPECT_FALSE(scene.Exists(h));
    scene.FlushDestroyed();
}

TEST_F(WorldFixture, TheDeathFadeDiesWithItsUnit) {
    WorldUnit& u = world.SpawnUnit(TemplateUnit{}, {0.f, 0.f});
    const Engine::ObjectHandle h = u.Handle();
    u.DestroyUnitWithAnim();
    // The tween handle is copied out first because the unit that holds it is destroyed on the next
    // line.
    const Engine::Tween fade = u.DeathFade();
    scene.Destroy(h); // e.g. the battle ends and clears the world mid-fade
    scene.FlushDestroyed();
    // The tween is checked after one short step, far less than the fade's second, so it has ended
    // because its unit is gone and not because its time ran out.
    scene.Tweens().Step(0.1f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(scene.Tweens().ActiveCount(), 0);
}

// --- Bullet ---

TEST_F(WorldFixture, BulletTurnsToItsTarget) {
    struct Case {
        Engine::Vec2 target;
        float degrees;
    };
    // One bullet serves all the cases, so each result must be an absolute angle and not a turn
    // added to the last one.
    WorldBullet& b = world.SpawnBullet(TemplateBullet{}, {1.f, 1.f});
    // Angles are in degrees, counter-clockwise from the positive x axis, measured from the bullet
    // at (1, 1). The target (1, 3) lies straight up, giving 90; (1, -4) lies straight down, giving
    // -90 and not 270. A target on the bullet itself has no direction and gives 0.
    for (const Case& c :
         {Case{{1.f, 1.f}, 0.f}, Case{{5.f, 1.f}, 0.f}, Case{{1.f, 3.f}, 90.f}, Case{{-2.f, 1.f}, 180.f},
          Case{{1.f, -4.f}, -90.f}, Case{{2.f, 2.f}, 45.f}, Case{{1.000001f, 1.f}, 0.f}}) {
        b.RotateToTarget(c.target);
        EXPECT_NEAR(b.Object().Rotation(), c.degrees, 1e-4f) << c.target.x << ", " << c.target.y;
    }
}

} // namespace
