#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Layers.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "game/Configs/LocLayout.h"
#include "game/Configs/SpriteAsset.h"
#include "game/Configs/TemplateBullet.h"
#include "game/Configs/TemplateUnit.h"
#include "game/UI/Tower/PathCountContainerView.h"
#include "game/World/WorldBullet.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLoc.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldPathsContainer.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <gtest/gtest.h>

using namespace Game;
using namespace Game::World;

namespace {

struct WorldFixture : testing::Test {
    Engine::Scene scene;
    WorldCtx world{scene};
    SpriteAsset bg{"bg", ESpriteShape::Background, {}, {1080.f, 2440.f}, 100.f};
    LocLayout layout;

    WorldFixture() {
        layout.Id = "loc";
        layout.Background = &bg;
        for (int id : {4, 7})
            layout.Towers.push_back(LayoutTower{id, {float(id), 1.f}, {0.f, -0.6f}, {}});
        LayoutObstacle rock;
        rock.Position = {0.f, 5.f};
        rock.Collider.Radius = 1.f;
        layout.Obstacles.push_back(rock);
        world.Init();
    }
};

TEST_F(WorldFixture, SpawnLocReturnsTowersInOrderWithTheirPoints) {
    const auto towers = world.SpawnLoc(layout);
    ASSERT_EQ(towers.size(), 2u);
    EXPECT_EQ(towers[0]->Id(), 4);
    EXPECT_EQ(towers[1]->Id(), 7);
    EXPECT_FLOAT_EQ(towers[1]->StartEndPointPosition().x, 7.f);
    EXPECT_FLOAT_EQ(towers[1]->StartEndPointPosition().y, 0.4f);
    EXPECT_EQ(towers[0]->Object().Layer(), Engine::Layers::Tower);
    // The camera shows 2440 art pixels of height at the background's pixels per unit.
    EXPECT_FLOAT_EQ(scene.MainCamera().OrthographicSize(), 12.2f);
    // The obstacle blocks a line cast on its layer only.
    const auto mask = Engine::Layers::MaskOf(Engine::Layers::Obstacles);
    EXPECT_TRUE(scene.Physics().Linecast({0.f, 0.f}, {0.f, 10.f}, mask));
    EXPECT_FALSE(scene.Physics().Linecast({3.f, 0.f}, {3.f, 10.f}, mask));
    ASSERT_NE(world.CurrentLoc(), nullptr);
    world.DestroyObject(world.CurrentLoc()->Handle());
    EXPECT_EQ(world.CurrentLoc(), nullptr);
}

TEST_F(WorldFixture, EmptyTemplateGivesNoTowers) {
    layout.Towers.clear();
    EXPECT_TRUE(world.SpawnLoc(layout).empty());
}

TEST_F(WorldFixture, TowerLabelAndPips) {
    WorldTower& t = *world.SpawnLoc(layout)[0];
    t.SetMaxUnitCount(50);
    t.SetUnitsCount(50);
    EXPECT_STREQ(t.LabelText(), "max");
    t.SetUnitsCount(49);
    EXPECT_STREQ(t.LabelText(), "49");

    auto& pips = *t.PathCountContainer();
    t.SetPathCounter(0);
    EXPECT_EQ(pips.ItemsCount(), 1);
    t.SetPathCounter(2);
    EXPECT_EQ(pips.ItemsCount(), 3);
    t.SetActivePathCount(5);
    EXPECT_EQ(pips.ActiveCount(), 3);
    t.SetActivePathCount(0);
    EXPECT_EQ(pips.ActiveCount(), 0);
    t.SetPathCounter(0);
    EXPECT_EQ(pips.ItemsCount(), 1);
}

TEST_F(WorldFixture, PathViewLinesColoursAndCollider) {
    WorldPath& p = world.PathsContainer().AddPath({0.f, 0.f}, {4.f, 0.f}, Game::Color{0.f, 1.f, 0.f, 1.f});
    p.SetColorOneLine(Game::Color{1.f, 0.f, 0.f, 0.2f});
    auto* main = p.Line(p.GetParts().OneLine);
    EXPECT_FLOAT_EQ(main->StartColor().a, 0.9f);
    // Side lines stand sideOffset away on both sides.
    auto& side0 = *scene.Get(scene.Get(p.GetParts().OneLine)->Children()[0])->GetComponent<Engine::LineRenderer>();
    EXPECT_FLOAT_EQ(side0.GetPosition(0).y, 0.4f);
    EXPECT_FLOAT_EQ(side0.StartColor().g, 1.f);

    p.SetDoubleLine(Game::Color{0.f, 0.f, 1.f, 1.f});
    EXPECT_TRUE(p.IsDouble());
    auto* half = p.Line(p.GetParts().FromDoubleEndLine);
    EXPECT_FLOAT_EQ(half->GetPosition(0).x, 2.f);
    EXPECT_FLOAT_EQ(half->StartColor().b, 1.f);
    p.SetActiveOneLine();
    EXPECT_FALSE(p.IsDouble());

    const auto pathMask = Engine::Layers::MaskOf(Engine::Layers::Path);
    EXPECT_FALSE(scene.Physics().Linecast({2.f, -1.f}, {2.f, 1.f}, pathMask)); // disabled until a swipe
    p.SetActiveCollider(true);
    EXPECT_TRUE(scene.Physics().Linecast({2.f, -1.f}, {2.f, 1.f}, pathMask));
}

TEST_F(WorldFixture, CoincidingPointsCollapseSideLines) {
    WorldPath& p = world.PathsContainer().AddPath({1.f, 1.f}, {1.f, 1.f}, Game::Color{});
    auto& side1 = *scene.Get(scene.Get(p.GetParts().OneLine)->Children()[1])->GetComponent<Engine::LineRenderer>();
    EXPECT_FLOAT_EQ(side1.GetPosition(0).x, 1.f);
    EXPECT_FLOAT_EQ(side1.GetPosition(0).y, 1.f);
}

TEST_F(WorldFixture, UnitFacingAndDeathFade) {
    TemplateUnit tpl;
    tpl.FadeDuration = 0.5f;
    WorldUnit& u = world.SpawnUnit(tpl, {1.f, 2.f});
    EXPECT_FLOAT_EQ(u.Position().x, 1.f);
    u.SetRotate({1.f, 0.f}, {1.f, 5.f});
    EXPECT_GT(u.Object().LocalScale().x, 0.f);
    u.SetRotate({2.f, 0.f}, {1.f, 5.f});
    EXPECT_LT(u.Object().LocalScale().x, 0.f);

    const auto h = u.Handle();
    u.DestroyUnitWithAnim();
    scene.Tweens().Step(0.3f);
    EXPECT_TRUE(scene.Exists(h));
    scene.Tweens().Step(0.3f);
    EXPECT_FALSE(scene.Exists(h));
}

TEST_F(WorldFixture, BulletTurnsToItsTarget) {
    WorldBullet& b = world.SpawnBullet(TemplateBullet{}, {1.f, 1.f});
    b.RotateToTarget({1.f, 1.f});
    EXPECT_FLOAT_EQ(b.Object().Rotation(), 0.f);
    b.RotateToTarget({1.f, 3.f});
    EXPECT_FLOAT_EQ(b.Object().Rotation(), 90.f);
}

} // namespace
