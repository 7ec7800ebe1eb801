/*
 * Checks every location in the game's configs for two things: obstacles must not block outside
 * what they draw, and the player's starting towers must be able to lay a path by dragging.
 * AllShippedLocs turns the configs into test parameters, so a location added to the data is tested
 * without a change here. Each test builds its own Scenario and uses its rig directly instead of
 * calling Play. Rect and Measure reduce an obstacle's object tree to the two bounds that the first
 * test compares.
 */
#include "engine/Physics/Collider2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/World/WorldLoc.h"
#include "game/World/WorldTower.h"
#include "tests/game/Battle/Scenario.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Game::Testing {
namespace {

using Features::Path::Components::PathComp;
using Features::Towers::Components::TowerComp;
using Features::Towers::Components::TowerFabComp;

// Bounds that start inside out, so the first Add sets all four sides. Left empty, it fits inside
// any other Rect, because its minimum is huge and its maximum hugely negative; an obstacle without
// a collider therefore passes.
struct Rect {
    float MinX = 1e9f, MinY = 1e9f, MaxX = -1e9f, MaxY = -1e9f;
    // Takes in the square around a disc: (1, 2) with r 0.5 stretches the bounds to cover 0.5 to
    // 1.5 in x and 1.5 to 2.5 in y.
    void Add(Engine::Vec2 p, float r = 0.f) {
        MinX = std::min(MinX, p.x - r);
        MinY = std::min(MinY, p.y - r);
        MaxX = std::max(MaxX, p.x + r);
        MaxY = std::max(MaxY, p.y + r);
    }
    // The slack widens all four sides, so that rounding in the transforms does not fail shapes
    // that match exactly.
    bool Holds(const Rect& o, float slack) const {
        return o.MinX >= MinX - slack && o.MinY >= MinY - slack && o.MaxX <= MaxX + slack &&
               o.MaxY <= MaxY + slack;
    }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.MinX << ", " << r.MaxX << "] x [" << r.MinY << ", " << r.MaxY << "]";
}

// What an obstacle blocks and what it shows, each over the object and everything below it.
void Measure(const Engine::Scene& scene, Engine::ObjectHandle h, Rect& blocks, Rect& drawn) {
    // The handle must name a live object, as it is dereferenced at once.
    const Engine::SceneObject& o = *scene.Get(h);
    if (const auto* c = o.GetComponent<Engine::Collider2D>()) {
        const Engine::Shape2D s = c->WorldShape();
        if (s.kind == Engine::EShapeKind::Circle) {
            blocks.Add(s.center, s.radius);
        } else {
            // Only an edge is widened by its radius; for the other shapes made of points, the
            // points alone give the bounds.
            for (int i = 0; i < s.count; ++i)
                blocks.Add(s.points[std::size_t(i)], s.kind == Engine::EShapeKind::Edge ? s.radius : 0.f);
        }
    }
    // A renderer with no sprite set shows nothing, so it adds nothing to the drawn bounds.
    if (const auto* r = o.GetComponent<Engine::SpriteRenderer>(); r && r->GetSprite()) {
        const Engine::Vec2 scale = o.LossyScale();
        const Engine::Vec2 p = o.Position().XY();
        // Two opposite corners are enough for the bounds, with the sprite centred on the object.
        // Only the size of the scale counts, not a mirroring sign: half width 1 at scale -2 and x
        // = 3 covers 1 to 5.
        drawn.Add({p.x - r->GetSprite()->HalfWidth() * std::fabs(scale.x),
                   p.y - r->GetSprite()->HalfHeight() * std::fabs(scale.y)});
        drawn.Add({p.x + r->GetSprite()->HalfWidth() * std::fabs(scale.x),
                   p.y + r->GetSprite()->HalfHeight() * std::fabs(scale.y)});
    }
    // Children add to the same two bounds, so a collider on one object may be covered by the
    // sprite of another in the same tree.
    for (const Engine::ObjectHandle child : o.Children())
        Measure(scene, child, blocks, drawn);
}

struct ShippedLoc {
    int Area;
    int Loc;
    std::string Name;
};

// Called while gtest registers the suite, before a test body runs. The indices are the same area
// and loc that Scenario takes.
std::vector<ShippedLoc> AllShippedLocs() {
    const auto configs = DataLoader(DataLoader::DefaultRoot()).Load().Configs;
    std::vector<ShippedLoc> out;
    for (std::size_t a = 0; a < configs->Areas.All.size(); ++a)
        for (std::size_t l = 0; l < configs->Areas.All[a].Locs.size(); ++l)
            out.push_back({int(a), int(l), configs->Areas.All[a].Locs[l].LocPrefab->Id});
    return out;
}

class ShippedLocation : public testing::TestWithParam<ShippedLoc> {};

// Every obstacle blocks no more than it shows, whatever its shape and scale; the tutorial's walls too.
TEST_P(ShippedLocation, EveryObstacleBlocksOnlyWithinWhatIsDrawn) {
    // Building the Scenario is enough to have the location in the world; no frame is played here.
    Scenario s(GetParam().Area, GetParam().Loc, 1);
    auto& scene = s.Rig().Scene();
    const World::WorldLoc* loc = s.Rig().World().CurrentLoc();
    ASSERT_NE(loc, nullptr);
    int obstacles = 0;
    for (const Engine::ObjectHandle h : loc->Object().Children()) {
        const std::string& name = scene.Get(h)->Name();
        if (name != "Obstacle" && name != "TutorObstacle") continue;
        ++obstacles;
        Rect blocks, drawn;
        Measure(scene, h, blocks, drawn);
        EXPECT_TRUE(drawn.Holds(blocks, 1e-4f))
            << name << " at " << scene.Get(h)->Position().x << ", " << scene.Get(h)->Position().y
            << " blocks " << blocks << " but is drawn over " << drawn;
    }
    // Without this count, a change of the object names would make the loop skip everything and the
    // test pass unchecked. Two obstacles and one tutorial wall in the config must give 3.
    EXPECT_EQ(obstacles, int(s.Rig()
                                 .Configs()
                                 .Areas.All[std::size_t(GetParam().Area)]
                                 .Locs[std::size_t(GetParam().Loc)]
                                 .LocPrefab->Obstacles.size() +
                             s.Rig()
                                 .Configs()
                                 .Areas.All[std::size_t(GetParam().Area)]
                                 .Locs[std::size_t(GetParam().Loc)]
                                 .LocPrefab->TutorObstacles.size()));
}

// At the start, each of the player's producing towers can drag a path to at least one other tower.
TEST_P(ShippedLocation, EveryStartingTowerOfThePlayerCanLayAPath) {
    Scenario s(GetParam().Area, GetParam().Loc, 1);
    SystemsRig& rig = s.Rig();
    // The battle has to be started, and a frame run, before the towers are read and dragged from.
    rig.Write<Features::Battle::Commands::BattleStartCmd>();
    rig.Frame();
    auto towers = rig.Comps<TowerComp>();
    auto fabs = rig.Comps<TowerFabComp>();
    auto retired = rig.Comps<Features::Path::Components::PathToBeRemovedTag>();
    int own = 0;
    for (const Quib::QuibEnt from : rig.Towers()) {
        // Player 1 is the human side; a tower without a TowerFabComp produces no units and is not
        // expected to send any.
        if (towers.Get(from).PlayerId != 1 || !fabs.Has(from)) continue;
        ++own;
        bool laid = false;
        for (const Quib::QuibEnt to : rig.Towers()) {
            if (to == from) continue;
            const Engine::Vec2 a = towers.Get(from).View.Get(rig.Scene())->Position();
            const Engine::Vec2 b = towers.Get(to).View.Get(rig.Scene())->Position();
            rig.Press(a);
            rig.Frame();
            // Moves in quarters with a frame after each, so the systems see the drag pass 25, 50,
            // 75 and 100 percent of the way before the release.
            for (int i = 1; i <= 4; ++i) {
                rig.Move(Engine::Vec2::Lerp(a, b, float(i) / 4.f));
                rig.Frame();
            }
            rig.Release(b);
            rig.Frame();
            // Paths from earlier drags are still in the world, so both ends are compared, and in
            // the direction of the drag.
            for (const Quib::QuibEnt p : rig.Paths())
                laid |= !retired.Has(p) && rig.PathOf(p).TowerA == from && rig.PathOf(p).TowerB == to;
            // One reachable tower is enough.
            if (laid) break;
        }
        EXPECT_TRUE(laid) << GetParam().Name << ": the player's tower " << from.ToString()
                          << " can reach nothing";
    }
    // Fails a location where the player starts without a producing tower, for which the loop would
    // check nothing.
    EXPECT_GT(own, 0) << GetParam().Name;
}

// The prefab's id becomes part of the test name, so it must be unique across all areas and contain
// only letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Data, ShippedLocation, testing::ValuesIn(AllShippedLocs()),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace Game::Testing
