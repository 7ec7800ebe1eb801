/*
 * Pins how the enemy picks the towers it asks a path to, and when it asks. EnemyTargetOrder is
 * tested alone on plain lists; the rest runs EnemyBrainSystem on a real location, frame by frame,
 * and reads its path requests from RigRecorder. Two timers rule the brain: TimerStartLoc holds
 * everything back after a location starts, and TimerSpawnPath, shared by the enemy's towers,
 * spaces out new paths but not answers to foreign ones. The requests are recorded but not built,
 * so tests set PathsCount by hand where a built path matters.
 */
#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "game/Configs/ConfigLoc.h"
#include "game/Features/Enemy/EnemyTargetOrder.h"
#include "game/Features/Enemy/Services/EnemyService.h"
#include "game/Features/Enemy/Systems/EnemyBrainSystem.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/World/WorldTower.h"
#include "tests/game/Battle/RigRecorder.h"
#include "tests/game/Battle/SystemsRig.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <utility>

namespace Game::Testing {
namespace {

using Features::Enemy::EnemyTargetOrder;
using Features::Enemy::Systems::EnemyBrainSystem;

// Ordering alone: (distance, owner) in listing order -> the order tried.
struct OrderCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold no spaces or
    // punctuation.
    const char* Name;
    std::vector<std::pair<float, int>> Towers;
    float Tolerance;
    std::vector<int> Expected; // indices into Towers
};

class TargetOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(TargetOrder, NearbyNeutralsFirstThenEveryTowerByDistance) {
    const OrderCase& c = GetParam();
    std::vector<EnemyTargetOrder::Candidate> in;
    // The position in the list becomes the entity's id, so the ids read back from the result are
    // indices into Towers.
    for (std::size_t i = 0; i < c.Towers.size(); ++i)
        in.push_back({Quib::QuibEnt{static_cast<int>(i), 1}, c.Towers[i].first, c.Towers[i].second});
    std::vector<EnemyTargetOrder::Candidate> nearScratch, restScratch;
    std::vector<Quib::QuibEnt> out;
    EnemyTargetOrder::Order(in, c.Tolerance, nearScratch, restScratch, out);
    std::vector<int> got;
    for (const auto& e : out)
        got.push_back(e.Id);
    EXPECT_EQ(got, c.Expected);
}

// The limit for a near neutral is the nearest distance plus the tolerance, inclusive. With 9 and 2
// it is 11: a neutral at 10 or 11 goes ahead of the player's tower at 9, while one at 12 takes its
// place by distance. In the equal-distance row nothing is neutral, so 3, 3, 5, 5 gives indices 1,
// 3, 0, 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetOrder,
    testing::Values(
        OrderCase{"NeutralWithinToleranceBeatsNearerPlayer", {{9.f, 1}, {10.f, 0}}, 2.f, {1, 0}},
        OrderCase{"NeutralBeyondToleranceWaits", {{9.f, 1}, {12.f, 0}, {4.f + 10.f, 2}}, 2.f, {0, 1, 2}},
        OrderCase{"ToleranceEdgeCounts", {{9.f, 1}, {11.f, 0}}, 2.f, {1, 0}},
        OrderCase{
            "EqualDistancesKeepListingOrder", {{5.f, 2}, {3.f, 1}, {5.f, 1}, {3.f, 2}}, 0.f, {1, 3, 0, 2}},
        OrderCase{"OwnAndEnemyTowersAreCandidates", {{7.f, 2}, {6.f, 3}}, 1.f, {1, 0}},
        OrderCase{"NoOtherTower", {}, 1.f, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The scratch lists grow once for the towers there are: the split of the same towers between near
// neutrals and the rest changes as they are captured, and that costs the heap nothing.
TEST(TargetOrderScratch, AnySplitOfTheTowersOrderedOnceAllocatesNothing) {
    std::vector<EnemyTargetOrder::Candidate> in;
    for (int i = 0; i < 6; ++i)
        in.push_back({Quib::QuibEnt{i, 1}, 5.f, 1});
    std::vector<EnemyTargetOrder::Candidate> nearScratch, restScratch;
    std::vector<Quib::QuibEnt> out;
    // All six towers are owned in this call, so they land in the rest list. The near list must
    // still get room for all six here, or the second call would have to allocate.
    EnemyTargetOrder::Order(in, 1.f, nearScratch, restScratch, out);
    for (auto& c : in)
        c.PlayerId = 0; // every tower neutral now, all of them near
    const auto before = TestSupport::AllocationCount();
    EnemyTargetOrder::Order(in, 1.f, nearScratch, restScratch, out);
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    EXPECT_EQ(nearScratch.size(), in.size());
}

// desert_0: the enemy's 2 at (0,8); neutral 5 (0,2.5), 3 (-4,0), 4 (4,0); the player's 0 (-3,-8) and
// 1 (3,-8); rocks at (+-1.5,-3). Start delay 2.5 s, path pace 2.5 s, tolerance 1.
class EnemyTest : public testing::Test {
protected:
    // The brain is added before the recorder, so a frame's requests can be read right after that
    // frame. _loc points into the rig's configs and is valid as long as _rig is.
    explicit EnemyTest(int loc = 0) : _rig({.Area = 1, .Loc = loc, .Seed = 1, .Tune = {}}) {
        _brain = &_rig.Add<EnemyBrainSystem>();
        _rec = &_rig.Add<RigRecorder>();
        _rig.Start();
        _loc = &_rig.Configs().Areas.All[1].Locs[static_cast<std::size_t>(loc)];
    }

    // Source and target ids of the requests of the last frame alone; earlier frames are gone, so
    // read it before running another one.
    std::vector<std::pair<int, int>> Requests() {
        std::vector<std::pair<int, int>> out;
        for (const auto& cmd : _rec->Last().PathCreate)
            out.emplace_back(IdOf(cmd.TowerA), IdOf(cmd.TowerB));
        return out;
    }
    // Goes from the entity to its view for the id the location gives the tower, the number used in
    // the layout notes here. The tower must have a view in the scene.
    int IdOf(Quib::QuibEnt tower) {
        return _rig.Comps<Features::Towers::Components::TowerComp>().Get(tower).View.Get(_rig.Scene())->Id();
    }
    // Frames until the first request; the frame count, or -1.
    int FramesToFirstRequest(int budget) {
        // Runs a frame before it looks, so a request left from the frame before the call is not
        // counted.
        for (int i = 1; i <= budget; ++i) {
            _rig.Frame();
            if (!_rec->Last().PathCreate.empty()) return i;
        }
        return -1;
    }
    // Stops on the very frame of the first request, so Requests() right after it shows that
    // request.
    void PassStartDelay() { ASSERT_GT(FramesToFirstRequest(400), 0); }

    SystemsRig _rig;
    EnemyBrainSystem* _brain = nullptr;
    RigRecorder* _rec = nullptr;
    const ConfigLoc* _loc = nullptr;
};

TEST_F(EnemyTest, NothingHappensBeforeTheStartDelayThenTheNearestNeutralIsAsked) {
    _rig.Frame();
    // The first frame arms the delay, so it counts from this moment and not from the rig's start.
    const float armed = Engine::Time::Now();
    EXPECT_FLOAT_EQ(_brain->TimerStartLoc(), armed + _loc->EnemyFirstActionDelayTime);
    EXPECT_TRUE(_rec->Last().PathCreate.empty());
    const int frames = FramesToFirstRequest(400);
    ASSERT_GT(frames, 0);
    // Together these two pin the exact frame: the deadline has been reached now and had not been
    // one step earlier.
    EXPECT_GE(Engine::Time::Now(), _brain->TimerStartLoc());
    EXPECT_LT(Engine::Time::Now() - SystemsRig::Dt, _brain->TimerStartLoc());
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{2, 5}}));
    EXPECT_FLOAT_EQ(_brain->TimerSpawnPath(), Engine::Time::Now() + _loc->EnemyTimeBeforeCreatePath);
}

TEST_F(EnemyTest, SearchOrdersTheNeutralCloseByFirstThenByDistanceInListingOrder) {
    std::vector<int> ids;
    // From 2 at (0,8), tower 5 is 5.5 away, 3 and 4 about 8.9, 0 and 1 about 16.3. The near limit
    // is 5.5 + 1 = 6.5, so 5 alone counts as near, and the two ties keep listing order.
    for (const auto& e : _brain->SearchNearTowers(_rig.Tower(2), 1.f))
        ids.push_back(IdOf(e));
    EXPECT_EQ(ids, (std::vector<int>{5, 3, 4, 0, 1}));
}

TEST_F(EnemyTest, AForeignPathIsAnsweredEveryFrameWhateverTheSharedTimer) {
    _rig.AddPath(0, 2, 1);
    PassStartDelay();
    // The answer to 0 waited for the start delay as well, then came in one frame with the new path
    // to 5, ahead of it.
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{2, 0}, {2, 5}}));
    _rig.Frame();
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{2, 0}}))
        << "the shared timer holds back new paths only";
    _rig.TowerOf(2).PathsCount = 1;
    _rig.Frame();
    EXPECT_TRUE(Requests().empty()) << "a tower with a path of its own does not answer";
}

TEST_F(EnemyTest, ATowerAtItsPathLimitLaysNoNewPath) {
    _rig.TowerOf(2).PathsCount = 1; // level 0 allows one
    EXPECT_EQ(FramesToFirstRequest(300), -1);
    // The request follows on the very next frame, so a tower held at its limit has not used up the
    // shared pace.
    _rig.TowerOf(2).Level = 1;
    _rig.Frame();
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{2, 5}}));
}

TEST_F(EnemyTest, AJoinedPairInEitherDirectionIsNotAskedAgain) {
    _rig.AddPath(5, 2, 2); // the enemy's own path into 2, from 5: no answer, and 5 is taken
    PassStartDelay();
    // With 5 taken, 3 and 4 are equally far and 3 is listed first.
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{2, 3}}));
}

TEST_F(EnemyTest, BlockedCandidatesAreSkippedAndTheNextIsTriedInTheSameFrame) {
    // 4 moved right between 2 and 5 and already joined to 2: 4 is taken, 5 is behind 4, 3 is free.
    _rig.ViewOf(4).Object().SetPosition({0.f, 5.f, 0.f});
    // Tower 4 is now 3 from tower 2, against 5.5 for 5 and about 8.9 for 3, so it is the first to
    // be tried and refused.
    _rig.AddPath(2, 4, 2);
    PassStartDelay();
    EXPECT_EQ(Requests(), (std::vector<std::pair<int, int>>{{2, 3}}));
}

TEST_F(EnemyTest, ObstaclesAndThirdTowersBlockButTheEndsDoNot) {
    const Engine::ObjectHandle c2 = _rig.ViewOf(2).Handle();
    // Tests the line from the centre of 2 to the start point of the target, with both end towers
    // ignored.
    auto blocked = [&](int to) {
        return _brain->IsPathBlockedByTower(_rig.TowerPos(2), _rig.StartPoint(to), c2,
                                            _rig.ViewOf(to).Handle());
    };
    EXPECT_FALSE(blocked(5));
    EXPECT_TRUE(blocked(0)) << "the rock at (-1.5,-3)";
    EXPECT_TRUE(blocked(1)) << "the rock at (1.5,-3)";
    EXPECT_TRUE(_brain->IsPathBlockedByTower(_rig.TowerPos(2), _rig.StartPoint(5), {}, {}))
        << "without the ends ignored the source's own collider blocks";
}

TEST_F(EnemyTest, ALocationSpawnRearmsTheStartDelay) {
    PassStartDelay();
    _rig.Write<Features::Loc::Events::LocSpawnEv>();
    _rig.Frame();
    EXPECT_FLOAT_EQ(_brain->TimerStartLoc(), Engine::Time::Now() + _loc->EnemyFirstActionDelayTime);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(EnemyTest, AnInactiveBrainDoesNothingAndMissesSpawns) {
    PassStartDelay();
    const float armedBefore = _brain->TimerStartLoc();
    _rig.Quib().Services().Get<EnemyService>().SetActiveEnemy(false);
    // Written while the brain is off. The signal does not wait for it, so the brain finds nothing
    // to react to once it is active again.
    _rig.Write<Features::Loc::Events::LocSpawnEv>();
    _rig.Frames(200);
    EXPECT_TRUE(Requests().empty());
    _rig.Quib().Services().Get<EnemyService>().SetActiveEnemy(true);
    EXPECT_GT(FramesToFirstRequest(160), 0) << "the pace of 2.5 s has long passed";
    // Compared exactly because the timer must not have been written at all, not merely come out
    // close.
    EXPECT_EQ(_brain->TimerStartLoc(), armedBefore) << "the spawn went unseen, so no new delay";
}

TEST_F(EnemyTest, OutsidePlayModeTheDelayWaitsForTheFirstPlayFrame) {
    _rig.SetPlayMode(false);
    _rig.Frames(300);
    EXPECT_TRUE(Requests().empty());
    _rig.SetPlayMode(true);
    // The 300 frames before this one do not count towards the delay: it starts in full from here.
    _rig.Frame();
    EXPECT_FLOAT_EQ(_brain->TimerStartLoc(), Engine::Time::Now() + _loc->EnemyFirstActionDelayTime);
}

// desert_1: two enemy towers, 1 (-4,8) and 2 (4,8), share one pace.
class EnemyTwoTowersTest : public EnemyTest {
protected:
    EnemyTwoTowersTest() : EnemyTest(1) {}
};

TEST_F(EnemyTwoTowersTest, OnlyTheFirstInListingOrderLaysAPathThenTheOtherWaitsForThePace) {
    PassStartDelay();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].first, 1);
    const float pace = _brain->TimerSpawnPath();
    // Refused by the path rules (nobody builds it here), the first still holds the pace; once it is
    // at its limit, the second takes the next turn.
    _rig.TowerOf(1).PathsCount = 1;
    int frames = 0;
    // The request from PassStartDelay is still in the last record at the start, so the check on
    // frames forces at least one new frame before Requests() is believed.
    while (Requests().empty() || frames == 0) {
        _rig.Frame();
        ++frames;
        if (!Requests().empty()) break;
        // Ends the loop if tower 2 does not ask within a tenth of a second after the pace runs
        // out.
        ASSERT_LT(Engine::Time::Now(), pace + 0.1f);
    }
    EXPECT_GE(Engine::Time::Now(), pace);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].first, 2);
}

} // namespace
} // namespace Game::Testing
