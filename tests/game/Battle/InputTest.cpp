/*
 * Pins what a pointer press turns into: a drag that asks for a path, or a swipe that asks for one
 * to be cut. HumanPathCreateSystem and HumanPathRemoveSystem run side by side on a SystemsRig and
 * poll the same pointer, and a press in play mode must start exactly one of them. Each pointer
 * change is followed by a frame, after which the tests read the preview line, tower layers, trail
 * and RigRecorder. Much of the checking is about clean-up: a finished or cancelled gesture must
 * put layers, preview, trail and path colliders back.
 */
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Layers.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "game/Features/Human/Systems/HumanPathCreateSystem.h"
#include "game/Features/Human/Systems/HumanPathRemoveSystem.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/World/WorldLayers.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldPathsContainer.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldTrailContainer.h"
#include "tests/game/Battle/RigRecorder.h"
#include "tests/game/Battle/SystemsRig.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using Engine::Layers;
using Engine::Vec2;
using Features::Human::Systems::HumanPathCreateSystem;
using Features::Human::Systems::HumanPathRemoveSystem;
using Game::World::WorldLayers;

// desert_0: the player holds 0 (-3,-8) and 1 (3,-8); the enemy 2 (0,8); neutral 3 (-4,0), 4 (4,0),
// 5 (0,2.5); rocks at (-1.5,-3) and (1.5,-3). Tower colliders have radius 0.7, the magnet 1.
class InputTest : public testing::Test {
protected:
    // The recorder is added after both input systems, so it shows their commands for the frame
    // just run. Both systems must be in place before Start().
    explicit InputTest(SystemsRig::Options options = {}) : _rig(std::move(options)) {
        _create = &_rig.Add<HumanPathCreateSystem>();
        _remove = &_rig.Add<HumanPathRemoveSystem>();
        _rec = &_rig.Add<RigRecorder>();
        _rig.Start();
    }

    World::WorldPath& Preview() { return _rig.World().PathsContainer().Preview(); }
    bool PreviewShown() { return Preview().Object().ActiveSelf(); }
    // Point 1 of the one-piece line: the snapped tower's start point, or the pointer itself when
    // nothing is in reach.
    Vec2 PreviewEnd() { return Preview().Line(Preview().GetParts().OneLine)->GetPosition(1).XY(); }
    // Blocked is told by colour alone, comparing red, green and blue with the configured colour
    // and leaving alpha out.
    bool PreviewBlocked() {
        const auto c = Preview().Line(Preview().GetParts().OneLine)->StartColor();
        const auto& block = _rig.Configs().Battle.CantBuildLineColor;
        return c.r == block.R && c.g == block.G && c.b == block.B;
    }
    // A tower sits on TowerClickable while it is the source or the snapped target of a drag, and
    // on Tower otherwise.
    int Layer(int tower) { return _rig.ViewOf(tower).Object().Layer(); }
    bool TrailShown() { return _rig.Scene().Get(_rig.World().TrailContainer().Trail())->ActiveSelf(); }

    // Press at `from`, move through `path` a frame each, release at the last point.
    void Drag(Vec2 from, std::initializer_list<Vec2> path) {
        // Every step gets a frame of its own because the pointer is polled once a frame; two moves
        // in one frame would hide the first. With an empty path the release happens at the point
        // of the press.
        _rig.Press(from);
        _rig.Frame();
        Vec2 last = from;
        for (Vec2 p : path) {
            _rig.Move(p);
            _rig.Frame();
            last = p;
        }
        _rig.Release(last);
        _rig.Frame();
    }

    SystemsRig _rig;
    HumanPathCreateSystem* _create = nullptr;
    HumanPathRemoveSystem* _remove = nullptr;
    RigRecorder* _rec = nullptr;
};

TEST_F(InputTest, DragFromOwnTowerSnapsToTheTargetAndRequestsThePath) {
    _rig.Press(_rig.TowerPos(0));
    _rig.Frame();
    EXPECT_TRUE(_create->IsDragging());
    EXPECT_TRUE(PreviewShown());
    EXPECT_EQ(Layer(0), WorldLayers::TowerClickable);
    EXPECT_EQ(_rec->Last().DragStarts, 1);
    EXPECT_FALSE(_remove->IsDrawing()) << "a press on an own producing tower is no swipe";

    // Within the magnet of tower 3 but outside its collider.
    const Vec2 near3 = _rig.TowerPos(3) + Vec2{0.9f, 0.f};
    _rig.Move(near3);
    _rig.Frame();
    // The line ends at the tower's start point and not under the pointer, though the pointer is
    // 0.9 from the centre, outside the 0.7 collider.
    EXPECT_EQ(PreviewEnd(), _rig.StartPoint(3));
    EXPECT_FALSE(PreviewBlocked());
    EXPECT_EQ(Layer(3), WorldLayers::TowerClickable);

    _rig.Release(near3);
    _rig.Frame();
    // One command from source to target, written in the release frame. In the same frame the drag
    // ends and both towers go back to their layer.
    ASSERT_EQ(_rec->Last().PathCreate.size(), 1u);
    EXPECT_EQ(_rec->Last().PathCreate[0].TowerA, _rig.Tower(0));
    EXPECT_EQ(_rec->Last().PathCreate[0].TowerB, _rig.Tower(3));
    EXPECT_EQ(_rec->Last().DragEnds, 1);
    EXPECT_FALSE(PreviewShown());
    EXPECT_EQ(Layer(0), WorldLayers::Tower);
    EXPECT_EQ(Layer(3), WorldLayers::Tower);
    EXPECT_FALSE(_create->IsDragging());
}

TEST_F(InputTest, TheMagnetReachesTheRadiusBeyondTheColliderAndNoFurther) {
    _rig.Press(_rig.TowerPos(0));
    _rig.Frame();
    // 1.65 is just inside the reach of 1.7, and the 1.75 used below is just outside it.
    const Vec2 inside = _rig.TowerPos(3) + Vec2{0.f, 1.65f}; // 0.7 collider + 1 magnet
    _rig.Move(inside);
    _rig.Frame();
    EXPECT_EQ(PreviewEnd(), _rig.StartPoint(3));

    const Vec2 outside = _rig.TowerPos(3) + Vec2{0.f, 1.75f};
    _rig.Move(outside);
    _rig.Frame();
    // The pointer goes through screen pixels and back.
    EXPECT_NEAR(PreviewEnd().x, outside.x, 1e-3f);
    EXPECT_NEAR(PreviewEnd().y, outside.y, 1e-3f);
    EXPECT_EQ(Layer(3), WorldLayers::Tower) << "the snap let go, so the tower is back on its layer";
    _rig.Release(outside);
    _rig.Frame();
    EXPECT_TRUE(_rec->Last().PathCreate.empty()) << "released over empty ground";
}

TEST_F(InputTest, ReleaseOverTheSourceOrEmptyGroundRequestsNothing) {
    // (-3,-6) is 2 units from the source's centre, beyond the reach of 1.7, so the pointer truly
    // leaves the tower before coming back to it.
    Drag(_rig.TowerPos(0), {{-3.f, -6.f}, _rig.TowerPos(0)});
    EXPECT_TRUE(_rec->Last().PathCreate.empty());
    EXPECT_EQ(_rec->Last().DragEnds, 1);
    EXPECT_EQ(Layer(0), WorldLayers::Tower);

    // (0,-6) is about 3.6 from both player towers, so no magnet catches the release.
    Drag(_rig.TowerPos(0), {{0.f, -6.f}});
    EXPECT_TRUE(_rec->Last().PathCreate.empty());
    EXPECT_FALSE(PreviewShown());
}

TEST_F(InputTest, AnObstacleInTheWayBlocksThePreviewAndTheRequest) {
    // The segment from 0 to 5's start point grazes the rock at (-1.5,-3).
    const Vec2 near5 = _rig.TowerPos(5) + Vec2{0.9f, 0.f};
    _rig.Press(_rig.TowerPos(0));
    _rig.Frame();
    _rig.Move(near5);
    _rig.Frame();
    // A blocked target still attracts the line; what changes is the colour, and that the release
    // asks for nothing.
    EXPECT_EQ(PreviewEnd(), _rig.StartPoint(5));
    EXPECT_TRUE(PreviewBlocked());
    _rig.Release(near5);
    _rig.Frame();
    EXPECT_TRUE(_rec->Last().PathCreate.empty());
    EXPECT_FALSE(PreviewShown());
    EXPECT_EQ(Layer(0), WorldLayers::Tower);
    EXPECT_EQ(Layer(5), WorldLayers::Tower);
}

TEST_F(InputTest, TheSnapMovingToAnotherTowerGivesTheFirstItsLayerBack) {
    _rig.Press(_rig.TowerPos(1));
    _rig.Frame();
    _rig.Move(_rig.TowerPos(4) + Vec2{0.f, -0.9f});
    _rig.Frame();
    ASSERT_EQ(Layer(4), WorldLayers::TowerClickable);
    // Straight from 4's magnet into 5's.
    _rig.Move(_rig.TowerPos(5) + Vec2{0.9f, 0.f});
    _rig.Frame();
    // One target is held at a time: taking 5 must let go of 4 in the same frame, even with no
    // frame over empty ground between them.
    EXPECT_EQ(PreviewEnd(), _rig.StartPoint(5));
    EXPECT_EQ(Layer(5), WorldLayers::TowerClickable);
    EXPECT_EQ(Layer(4), WorldLayers::Tower);
}

TEST_F(InputTest, ASourceCapturedMidDragCancelsTheDrag) {
    _rig.Press(_rig.TowerPos(0));
    _rig.Frame();
    _rig.Move(_rig.TowerPos(3) + Vec2{0.9f, 0.f});
    _rig.Frame();
    // The pointer stays down here, so the system has to notice the lost source by itself on the
    // next frame.
    _rig.TowerOf(0).PlayerId = 2;
    _rig.Frame();
    EXPECT_FALSE(_create->IsDragging());
    EXPECT_FALSE(PreviewShown());
    EXPECT_EQ(_rec->Last().DragEnds, 1);
    EXPECT_EQ(Layer(0), WorldLayers::Tower);
    EXPECT_EQ(Layer(3), WorldLayers::Tower);
    // The late release belongs to a drag that is already over, so it must not ask for a path, even
    // over a tower that was snapped before.
    _rig.Release(_rig.TowerPos(3) + Vec2{0.9f, 0.f});
    _rig.Frame();
    EXPECT_TRUE(_rec->Last().PathCreate.empty());
    // The remove system must not be left believing that a drag is still going on.
    EXPECT_FALSE(_remove->IsPlayerCreatePath());
}

TEST_F(InputTest, ASourceCapturedInTheReleaseFrameRequestsNothing) {
    _rig.Press(_rig.TowerPos(0));
    _rig.Frame();
    const Vec2 near3 = _rig.TowerPos(3) + Vec2{0.9f, 0.f};
    _rig.Move(near3);
    _rig.Frame();
    // Owner and release change before the same frame, so ownership has to be checked again at the
    // release and not just while dragging. The tower turns neutral here, where the test above
    // gives it to the enemy.
    _rig.TowerOf(0).PlayerId = 0;
    _rig.Release(near3);
    _rig.Frame();
    EXPECT_TRUE(_rec->Last().PathCreate.empty());
    EXPECT_FALSE(PreviewShown());
}

TEST_F(InputTest, AnOpenDragIsCancelledWhenALocationIsSpawned) {
    _rig.Press(_rig.TowerPos(0));
    _rig.Frame();
    _rig.Move(_rig.TowerPos(3) + Vec2{0.9f, 0.f});
    _rig.Frame();
    // The pointer is still down and the source still the player's, so the spawn signal is the sole
    // reason for the cancel.
    _rig.Write<Features::Loc::Events::LocSpawnEv>();
    _rig.Frame();
    EXPECT_FALSE(_create->IsDragging());
    EXPECT_FALSE(PreviewShown());
    EXPECT_EQ(Layer(0), WorldLayers::Tower);
    EXPECT_EQ(Layer(3), WorldLayers::Tower);
    EXPECT_FALSE(_remove->IsPlayerCreatePath());
}

// Loc picks the location in area 1, and IsDrag tells a drag from a swipe; there is no third
// outcome.
struct PressCase {
    const char* Name;
    int Loc;
    int Tower; // -1: empty ground at (0,-5)
    bool IsDrag;
};

class PressEligibility : public testing::TestWithParam<PressCase> {};

TEST_P(PressEligibility, OnlyAnOwnProducingTowerStartsADragAnyOtherPressASwipe) {
    const PressCase& c = GetParam();
    // Builds its own rig in place of the fixture because each row chooses its location.
    SystemsRig rig({.Area = 1, .Loc = c.Loc, .Seed = 1, .Tune = {}});
    auto& create = rig.Add<HumanPathCreateSystem>();
    auto& remove = rig.Add<HumanPathRemoveSystem>();
    auto& rec = rig.Add<RigRecorder>();
    rig.Start();
    rig.Press(c.Tower < 0 ? Vec2{0.f, -5.f} : rig.TowerPos(c.Tower));
    rig.Frame();
    EXPECT_EQ(create.IsDragging(), c.IsDrag);
    EXPECT_EQ(rig.World().PathsContainer().Preview().Object().ActiveSelf(), c.IsDrag);
    EXPECT_EQ(rec.Last().DragStarts, c.IsDrag ? 1 : 0);
    // The exact opposite of the drag: one press must not start both gestures, nor neither.
    EXPECT_EQ(remove.IsDrawing(), !c.IsDrag);
}

// OwnTurret shows that owning the tower is not enough; it has to be a producing one.
INSTANTIATE_TEST_SUITE_P(Towers, PressEligibility,
                         testing::Values(PressCase{"OwnProducing", 0, 0, true},
                                         PressCase{"Enemy", 0, 2, false}, PressCase{"Neutral", 0, 3, false},
                                         PressCase{"EmptyGround", 0, -1, false},
                                         PressCase{"NeutralTurret", 1, 3, false},
                                         PressCase{"OwnTurret", 2, 1, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(InputThirdTower, ATowerBetweenSourceAndSnappedTargetBlocks) {
    // desert_1: the player's 0 (0,-9), the neutral turret 3 (0,1) right between it and 6 (0,5.5).
    SystemsRig rig({.Area = 1, .Loc = 1, .Seed = 1, .Tune = {}});
    rig.Add<HumanPathCreateSystem>();
    rig.Add<HumanPathRemoveSystem>();
    auto& rec = rig.Add<RigRecorder>();
    rig.Start();
    const Vec2 near6 = rig.TowerPos(6) + Vec2{0.9f, 0.f};
    rig.Press(rig.TowerPos(0));
    rig.Frame();
    rig.Move(near6);
    rig.Frame();
    auto& preview = rig.World().PathsContainer().Preview();
    // The snap goes to 6, near the pointer, although the turret stands closer to the source. The
    // turret affects the colour and the request, not the choice of target.
    EXPECT_EQ(preview.Line(preview.GetParts().OneLine)->GetPosition(1).XY(), rig.StartPoint(6));
    const auto c = preview.Line(preview.GetParts().OneLine)->StartColor();
    EXPECT_EQ(c.r, rig.Configs().Battle.CantBuildLineColor.R);
    rig.Release(near6);
    rig.Frame();
    EXPECT_TRUE(rec.Last().PathCreate.empty());
}

// Swipes. Paths 0->3 and 1->4 stand on each side; a horizontal swipe at y = -4 crosses both.
class SwipeTest : public InputTest {
protected:
    // The base constructor has already started the rig, so the paths join a running location. Both
    // belong to the player.
    SwipeTest() {
        _left = _rig.AddPath(0, 3, 1);
        _right = _rig.AddPath(1, 4, 1);
    }

    // A swipe from `from` to `to` in `frames` frames of movement.
    void Swipe(Vec2 from, Vec2 to, int frames, bool release = true) {
        // Moves in equal steps, a frame each: 12 units in 12 frames is 1 unit a frame. Cut
        // requests are gathered after every frame because the recorder's last record holds one
        // frame. With release false the swipe stays open for the test to go on with.
        _rig.Press(from);
        _rig.Frame();
        for (int i = 1; i <= frames; ++i) {
            _rig.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            _rig.Frame();
            for (const auto& cmd : _rec->Last().PathRemove)
                _cuts.push_back(cmd.Path);
        }
        if (!release) return;
        _rig.Release(to);
        _rig.Frame();
        for (const auto& cmd : _rec->Last().PathRemove)
            _cuts.push_back(cmd.Path);
    }

    Quib::QuibEnt _left;
    Quib::QuibEnt _right;
    // Adds up over all swipes of a test and may hold the same path more than once.
    std::vector<Quib::QuibEnt> _cuts;
};

TEST_F(SwipeTest, TheFirstPathMetAlongTheTrailIsTheOneRequested) {
    // Path 0->3 crosses y = -4 near x = -3.5 and path 1->4 near 3.5, so the trail meets the left
    // one first. Later frames cross the right one too, yet every request must still name the left.
    Swipe({-6.f, -4.f}, {6.f, -4.f}, 12);
    ASSERT_FALSE(_cuts.empty());
    for (const auto& cut : _cuts)
        EXPECT_EQ(cut, _left);
    EXPECT_FALSE(_remove->IsDrawing());
    EXPECT_EQ(_remove->TrailPointsCount(), 0u);
    EXPECT_FALSE(TrailShown());

    // Without this the left path from the first swipe would still be in the list when the right
    // one is expected.
    _cuts.clear();
    Swipe({6.f, -4.f}, {-6.f, -4.f}, 12);
    ASSERT_FALSE(_cuts.empty());
    for (const auto& cut : _cuts)
        EXPECT_EQ(cut, _right);
}

TEST_F(SwipeTest, ASwipeShorterThanATenthOfASecondCutsNothing) {
    // The same line as the swipe that cuts, in 4 frames instead of 12, so the duration is the one
    // difference.
    Swipe({-6.f, -4.f}, {6.f, -4.f}, 4);
    EXPECT_TRUE(_cuts.empty());
}

TEST_F(SwipeTest, CollidersAreOnOnlyWhileASwipeIsOpen) {
    // Looks the collider up afresh at each call, so it reports the state after the latest frame.
    auto collider = [&](Quib::QuibEnt p) {
        return _rig.PathOf(p).View.Get(_rig.Scene())->Object().GetComponent<Engine::Collider2D>()->Enabled();
    };
    EXPECT_FALSE(collider(_left));
    _rig.Press({-6.f, -4.f});
    _rig.Frame();
    EXPECT_TRUE(collider(_left));
    EXPECT_TRUE(TrailShown());
    // Released where it was pressed: even a swipe that went nowhere must switch the colliders off
    // again.
    _rig.Release({-6.f, -4.f});
    _rig.Frame();
    EXPECT_FALSE(collider(_left));
}

TEST_F(SwipeTest, ASwipeOpenWhenALocationIsSpawnedCannotCutAfterwards) {
    // Ten frames but just one unit, ending at x = -5, left of both paths. The swipe is open with
    // nothing cut yet.
    Swipe({-6.f, -4.f}, {-5.f, -4.f}, 10, false);
    ASSERT_TRUE(_remove->IsDrawing());
    _rig.Write<Features::Loc::Events::LocSpawnEv>();
    _rig.Frame();
    EXPECT_FALSE(_remove->IsDrawing());
    EXPECT_EQ(_remove->TrailPointsCount(), 0u);
    EXPECT_FALSE(TrailShown());
    EXPECT_FALSE(
        _rig.PathOf(_left).View.Get(_rig.Scene())->Object().GetComponent<Engine::Collider2D>()->Enabled());
    // The finger keeps moving across both paths, then lifts.
    for (int i = 1; i <= 12; ++i) {
        // x runs from -4 to 7, across both paths, with no new press. A trail carried over the
        // spawn would cut here.
        _rig.Move({-5.f + static_cast<float>(i), -4.f});
        _rig.Frame();
        EXPECT_TRUE(_rec->Last().PathRemove.empty());
    }
    _rig.Release({7.f, -4.f});
    _rig.Frame();
    EXPECT_TRUE(_rec->Last().PathRemove.empty());
}

TEST_F(SwipeTest, NothingIsPolledOutsidePlayMode) {
    _rig.SetPlayMode(false);
    // In play mode this press would start a drag, so both checks below rest on the mode alone.
    _rig.Press(_rig.TowerPos(0));
    _rig.Frame();
    EXPECT_FALSE(_create->IsDragging());
    EXPECT_FALSE(_remove->IsDrawing());
}

} // namespace
} // namespace Game::Testing
