/*
 * Checks that what the scene shows of a tower follows its model: garrison label, body sprite, path
 * pips and particle effects. A test changes the tower's component by hand, writes the event or
 * command that reports the change, runs a frame through the rig and then reads the scene objects.
 * The level and count events name only the tower, not the new value, so the component has to be
 * written before the frame runs. Expected sprite ids are looked up in the location's config and so
 * follow the shipped data.
 */
#include "engine/Random.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "game/Configs/ConfigLoc.h"
#include "game/Configs/ConfigTowerBase.h"
#include "game/Configs/SpriteAsset.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Towers/Commands/TowerEffectPoofCmd.h"
#include "game/Features/Towers/Events/TowerLevelChangeEv.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Towers/Events/TowerPathCountChangeEv.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Towers/Systems/TowerEffectsSystem.h"
#include "game/Features/Towers/Systems/WorldTowerSystem.h"
#include "game/Features/Units/Events/UnitToTowerResolveEv.h"
#include "game/Models/ModelArea.h"
#include "game/Models/ModelGame.h"
#include "game/Models/ModelsCtx.h"
#include "game/UI/Tower/PathCountContainerView.h"
#include "game/World/WorldParticles.h"
#include "game/World/WorldTower.h"
#include "tests/game/Battle/SystemsRig.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using Engine::Vec2;
using namespace Features::Towers::Events;
using Features::Towers::Commands::TowerEffectPoofCmd;
using Features::Towers::Systems::TowerEffectsSystem;
using Features::Towers::Systems::WorldTowerSystem;

// desert_0 (0, 1 the player's; 2 the enemy's; 3, 4, 5 neutral) with the views and effects systems.
class TowerViewsTest : public testing::Test {
protected:
    // Both systems are added before Start, so they are in place when the rig starts. _locConfig
    // points into the configs held by the rig and must not be used after it.
    explicit TowerViewsTest(int loc = 0) : _rig({.Area = 1, .Loc = loc, .Seed = 7, .Tune = {}}) {
        _rig.Add<WorldTowerSystem>();
        _rig.Add<TowerEffectsSystem>();
        _rig.Start();
        _locConfig = &_rig.Configs().Areas.All[1].Locs[static_cast<std::size_t>(loc)];
    }

    // Looks the body up by child name on each call, so it reads the state after the latest frame.
    // An empty string stands for a missing Body child as well as for a Body without a sprite.
    std::string BodySprite(int tower) {
        for (const auto h : _rig.ViewOf(tower).Object().Children()) {
            auto* o = _rig.Scene().Get(h);
            if (o && o->Name() == "Body") {
                const auto& s = o->GetComponent<Engine::SpriteRenderer>()->GetSprite();
                return s ? s->name : std::string();
            }
        }
        return {};
    }
    const TowerLocDesc& Desc(int id) {
        // Searches by LocTowerId instead of indexing, so the order of towers in the config does
        // not matter.
        for (const auto& d : _locConfig->Towers)
            if (d.LocTowerId == id) return d;
        throw std::runtime_error("no such tower");
    }
    // The owner is a parameter because the config only knows the starting owner, while the tests
    // need the sprite after a capture. The level indexes the list for that owner and the tower's
    // unit type.
    std::string Expected(int tower, int owner, int level) {
        const auto& d = Desc(tower);
        return d.TowerBase
            ->GetListTypeToSprite(owner, static_cast<int>(d.UnitType))[static_cast<std::size_t>(level)]
            ->Id;
    }
    UI::Tower::PathCountContainerView& Pips(int tower) { return *_rig.ViewOf(tower).PathCountContainer(); }
    std::vector<World::WorldParticles*> Effects() {
        std::vector<World::WorldParticles*> out;
        _rig.Scene().FindAll(out, true);
        return out;
    }

    SystemsRig _rig;
    const ConfigLoc* _locConfig = nullptr;
};

TEST_F(TowerViewsTest, TheLabelShowsTheGarrisonOrMaxFromTheMaxOn) {
    const int max = _rig.Configs().Battle.MaxUnitsCount();
    // max - 1 and max stand on both sides of the switch from digits to the word. The 0 after max
    // shows that the label returns to numbers.
    for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{
             {7, "7"}, {max - 1, std::to_string(max - 1)}, {max, "max"}, {0, "0"}}) {
        _rig.TowerOf(0).UnitsCount = count;
        _rig.Write<TowerUnitsCountChangedEv>().Set(_rig.Tower(0));
        _rig.Frame();
        EXPECT_EQ(std::string(_rig.ViewOf(0).LabelText()), text) << count;
    }
}

TEST_F(TowerViewsTest, TwoTowersCapturedInOneFrameBothWearTheirNewOwnersSprites) {
    _rig.TowerOf(3).PlayerId = 1;
    _rig.TowerOf(4).PlayerId = 2;
    // No path count event is written for this path, so the lit pip checked at the end has to come
    // from handling the capture.
    _rig.TowerOf(4).PathsCount = 1;
    _rig.ViewOf(4).SetPathCounter(0); // the pip the location's first level event makes
    // After the tower come the new owner and the previous one, here player 1 taking a neutral
    // tower (0).
    _rig.Write<TowerOwnerChangedEv>().Set(_rig.Tower(3), 1, 0);
    _rig.Write<TowerOwnerChangedEv>().Set(_rig.Tower(4), 2, 0);
    _rig.Frame();
    EXPECT_EQ(BodySprite(3), Expected(3, 1, 0));
    EXPECT_EQ(BodySprite(4), Expected(4, 2, 0));
    // Proves that the comparison above can tell owners apart: with one shared image it would pass
    // even for an untouched view.
    EXPECT_NE(BodySprite(3), Expected(3, 0, 0));
    // The sprite list kept on the component has to change owner too, not just the image on screen.
    EXPECT_EQ(_rig.TowerOf(4).LvlToSprite[0]->Id, Expected(4, 2, 0));
    EXPECT_EQ(Pips(4).ActiveCount(), 1);
}

TEST_F(TowerViewsTest, ACaptureAndALevelChangeInOneFrameShowTheNewOwnersSpriteForTheNewLevel) {
    auto& tower = _rig.TowerOf(5);
    tower.PlayerId = 2;
    tower.Level = 2;
    tower.PathsCount = 2;
    // The level is announced before the capture. Using the old owner's list would leave a neutral
    // sprite, and resetting the level on capture would leave the level 0 one; the body must end at
    // owner 2, level 2.
    _rig.Write<TowerLevelChangeEv>().Set(_rig.Tower(5), true);
    _rig.Write<TowerOwnerChangedEv>().Set(_rig.Tower(5), 2, 0);
    _rig.Frame();
    EXPECT_EQ(BodySprite(5), Expected(5, 2, 2));
    EXPECT_EQ(Pips(5).ItemsCount(), 3);
    EXPECT_EQ(Pips(5).ActiveCount(), 2);
}

TEST_F(TowerViewsTest, LevelsSetThePipsAndPathCountsLightThem) {
    // The levels go up and down again, so pips must be removed as well as added: 1, 3, 2 and 1 of
    // them. The row {1, 2} lights both of its pips.
    for (const auto& [level, paths] : std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {1, 2}, {0, 1}}) {
        _rig.TowerOf(0).Level = level;
        _rig.TowerOf(0).PathsCount = paths;
        _rig.Write<TowerLevelChangeEv>().Set(_rig.Tower(0), true);
        _rig.Frame();
        EXPECT_EQ(Pips(0).ItemsCount(), level + 1) << level;
        EXPECT_EQ(Pips(0).ActiveCount(), paths) << level;
        EXPECT_EQ(BodySprite(0), Expected(0, 1, level)) << level;
    }
    // Here the path count event comes alone, so the pip lit by the last row must go out without
    // any level event.
    _rig.TowerOf(0).PathsCount = 0;
    _rig.Write<TowerPathCountChangeEv>().Set(_rig.Tower(0));
    _rig.Frame();
    EXPECT_EQ(Pips(0).ActiveCount(), 0);
}

TEST_F(TowerViewsTest, AHitOnATowerWithoutAnimationDoesNothingVisible) {
    const std::string before = BodySprite(2);
    _rig.Write<Features::Units::Events::UnitToTowerResolveEv>().Set(1, 2, _rig.Tower(2));
    EXPECT_NO_THROW(_rig.Frame());
    EXPECT_EQ(BodySprite(2), before);
}

TEST_F(TowerViewsTest, AfterASpawnATowerUnknownToTheNewLocationKeepsItsSprites) {
    // The progress moves to tutor_0 (towers 0..3); desert_0's views stay, as in a spawn frame.
    _rig.Ctx().Models().Game->Area->CurrentArea = 0;
    _rig.Ctx().Models().Game->Area->CurrentLoc = 0;
    _rig.Write<Features::Loc::Events::LocSpawnEv>();
    _rig.Frame();
    // Taken after the spawn frame, so the comparison covers the owner event alone.
    const std::string before = BodySprite(5);
    // The new location has no tower 5 to supply player 1's sprites, so the capture has to leave
    // the body as it was and not fail on the lookup.
    _rig.TowerOf(5).PlayerId = 1;
    _rig.Write<TowerOwnerChangedEv>().Set(_rig.Tower(5), 1, 0);
    _rig.Frame();
    EXPECT_EQ(BodySprite(5), before);
}

TEST_F(TowerViewsTest, LevelEventsPlayTheUpOrDownEffectAtTheTowerOnlyInPlayMode) {
    _rig.Write<TowerLevelChangeEv>().Set(_rig.Tower(0), true);
    _rig.Write<TowerLevelChangeEv>().Set(_rig.Tower(2), false);
    _rig.Frame();
    // The effects are expected in the order of their events: the rise of tower 0, then the fall of
    // tower 2.
    auto effects = Effects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]->Object().Name(), "Effect_" + _rig.Configs().Effects.UpTowerPS->Id);
    EXPECT_EQ(effects[1]->Object().Name(), "Effect_" + _rig.Configs().Effects.DownTowerPS->Id);
    EXPECT_EQ(effects[0]->Object().Position().XY(), _rig.TowerPos(0));
    EXPECT_EQ(effects[1]->Object().Position().XY(), _rig.TowerPos(2));
    for (auto* e : effects) {
        EXPECT_TRUE(e->IsPlayed());
        ASSERT_FALSE(e->Particles().empty());
        // The particle systems are reached through scene handles, so the first one is resolved and
        // asked whether it is really running.
        EXPECT_TRUE(_rig.Scene().Get(e->Particles()[0])->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    }

    _rig.Frames(120);
    EXPECT_TRUE(Effects().empty()) << "played-out copies remove themselves";

    // The earlier copies are already gone, so an effect found after this point could only come
    // from the event below.
    _rig.SetPlayMode(false);
    _rig.Write<TowerLevelChangeEv>().Set(_rig.Tower(0), true);
    _rig.Frame();
    EXPECT_TRUE(Effects().empty()) << "the location's first level events show nothing";
}

TEST_F(TowerViewsTest, ThreePoofsAtOneTowerDrawTheirOffsetsInOrderWithinTheSpread) {
    Engine::Random::Seed(99);
    std::vector<Vec2> expected;
    for (int i = 0; i < 3; ++i) {
        // The offsets are drawn in separate statements to fix their order, x before y for each
        // poof. Another order in the system would give other numbers from the same seed.
        const float dx = Engine::Random::Range(-0.65f, 0.65f);
        const float dy = Engine::Random::Range(-0.35f, 0.35f);
        expected.push_back(_rig.StartPoint(3) + Vec2{dx, dy});
    }
    // Puts the generator back to the start of the sequence just recorded. A further draw during
    // the frame, before or between the poofs, would shift the offsets and fail the test.
    Engine::Random::Seed(99);
    for (int i = 0; i < 3; ++i)
        _rig.Write<TowerEffectPoofCmd>().Set(_rig.Tower(3));
    _rig.Frame();
    const auto effects = Effects();
    ASSERT_EQ(effects.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto p = effects[i]->Object().Position();
        EXPECT_EQ(p.XY(), expected[i]) << i;
        EXPECT_EQ(p.z, 0.f);
        // The small slack covers rounding: adding the start point and subtracting it again can
        // push an offset slightly past its limit.
        EXPECT_LE(std::abs(p.x - _rig.StartPoint(3).x), 0.65f + 1e-6f);
        EXPECT_LE(std::abs(p.y - _rig.StartPoint(3).y), 0.35f + 1e-6f);
        EXPECT_EQ(effects[i]->Object().Name(), "Effect_" + _rig.Configs().Effects.PoofTowerPS->Id);
    }
    // Shows that the poofs draw anew; with equal offsets the order check above would mean nothing.
    EXPECT_NE(expected[0], expected[1]);
}

// desert_1's tower 3 is a turret: its views follow levels like any tower.
class TurretViewsTest : public TowerViewsTest {
protected:
    TurretViewsTest() : TowerViewsTest(1) {}
};

TEST_F(TurretViewsTest, ALevelChangeOfATurretUpdatesItsPipsAndSprite) {
    _rig.TowerOf(3).Level = 1;
    _rig.Write<TowerLevelChangeEv>().Set(_rig.Tower(3), true);
    _rig.Frame();
    // Level 1 gives two pips, one more than the level, and the turret keeps its neutral owner 0.
    EXPECT_EQ(Pips(3).ItemsCount(), 2);
    EXPECT_EQ(BodySprite(3), Expected(3, 0, 1));
}

} // namespace
} // namespace Game::Testing
