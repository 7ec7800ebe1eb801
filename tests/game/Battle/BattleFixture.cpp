/*
 * Builds a battle from a list of towers and obstacles, runs it frame by frame and lets tests read
 * and change its entities. The constructor appends a location to the loaded configuration, selects
 * it in the models and runs the first frame. After that, a test writes commands and calls Frame,
 * which moves the clock, runs the systems, updates the scene and checks the invariants. The clock,
 * the random generator and the log echo are global, so two fixtures alive at once would disturb
 * each other. A separate search finds a seed that gives the random draws a test wants.
 */
#include "tests/game/Battle/BattleFixture.h"

#include "engine/LogStream.h"
#include "engine/Random.h"
#include "engine/RandomStream.h"
#include "engine/Time.h"
#include "framework/Ecs/QuibFilter.h"
#include "game/Configs/ConfigTowerFab.h"
#include "game/Configs/ConfigTowerTurret.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Loc/Commands/LocSpawnCmd.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Commands/PathRemoveCmd.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Models/ModelsCtx.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace Game::Testing {

using Features::Path::Components::PathComp;
using Features::Path::Components::PathToBeRemovedTag;
using Features::Towers::Components::TowerComp;
using Features::Towers::Components::TowerFabComp;
using Features::Units::Components::UnitComp;

namespace {

// Gives the first tower of the wanted kind; whatever is not a turret counts as the other kind. The
// pointer does not own the tower, so the configuration must outlive it.
const ConfigTowerBase* FindTower(const ConfigsCtx& c, bool turret) {
    for (const auto& [id, tower] : c.Assets.Towers) {
        const bool isTurret = dynamic_cast<const ConfigTowerTurret*>(tower.get()) != nullptr;
        if (isTurret == turret) return tower.get();
    }
    throw std::runtime_error("the shipped data has no such tower kind");
}

} // namespace

BattleFixture::BattleFixture(Options options) {
    // The clock and the generator are set before anything is built, so setup code that uses them
    // also repeats for the same seed.
    Engine::Time::Reset();
    Engine::Random::Seed(options.Seed);
    Engine::LogStream::SetEcho(false);

    _configs = DataLoader(DataLoader::DefaultRoot()).Load().Configs;
    _configs->Player.IsStarFromAreaLoc = false;

    auto layout = std::make_unique<LocLayout>();
    layout->Id = "fixture";
    for (const auto& t : options.Towers) {
        LayoutTower lt;
        lt.Id = t.Id;
        lt.Position = {t.X, t.Y};
        lt.Collider.Radius = 0.7f;
        layout->Towers.push_back(lt);
    }
    for (const auto& o : options.Obstacles) {
        LayoutObstacle lo;
        lo.Position = {o.X, o.Y};
        lo.Collider.Radius = o.Radius;
        layout->Obstacles.push_back(lo);
    }
    ConfigLoc loc;
    loc.Id = "fixture";
    // Stored before the layout is moved into the assets below. The move passes on ownership but
    // leaves the object at its address, so this pointer stays valid.
    loc.LocPrefab = layout.get();
    loc.EnemyUnityTypeToDamage = {2, 4, 6};
    loc.NeutralTowerTypeToDamage = {1, 2, 3};
    // The layout holds positions and this list holds kind, owner and garrison; the shared Id ties
    // the two together.
    for (const auto& t : options.Towers)
        loc.Towers.push_back(
            TowerLocDesc{FindTower(*_configs, t.IsTurret), t.Type, t.Id, t.PlayerId, t.Units});
    _configs->Assets.Layouts.emplace("fixture", std::move(layout));
    ConfigArea& area = _configs->Areas.All.at(0);
    // Called while loc is complete but still local, so changes made to it are carried into the
    // area by the move below.
    if (options.Tune) options.Tune(*_configs, loc);
    area.Locs.push_back(std::move(loc));
    // Taken after the push: if the area had 5 locations, the size is now 6 and the index 5.
    _locIndex = static_cast<int>(area.Locs.size()) - 1;

    _world = std::make_unique<World::WorldCtx>(_scene);
    _world->Init();
    _ctx.SetScene(_configs.get(), nullptr, nullptr, _world.get());
    auto models = std::make_unique<ModelsCtx>();
    // Has to come before the writes below, which go through the Game, Tutor and Area pointers.
    models->FixNulls();
    // A negative step means no tutorial: -1 gives completed and step 0, while 2 gives not
    // completed and step 2.
    models->Game->Tutor->IsCompleted = options.TutorialStep < 0;
    models->Game->Tutor->CurrStep = std::max(options.TutorialStep, 0);
    models->Game->Area->CurrentArea = 0;
    models->Game->Area->CurrentLoc = _locIndex;
    _ctx.SetModels(std::move(models));

    _quib = std::make_unique<BattleTestCtx>(options.MaxGarrisonRounds, options.WithEnemyAndTurrets);
    _quib->Init(_ctx, _ctx);
    // The switch waits for the next run, so the Frame below carries it out. A new fixture
    // therefore starts with one frame already played.
    _quib->RequestFeaturesGroupSwitchOnNextRun(0);
    Frame();
}

BattleFixture::~BattleFixture() {
    // Reset by hand so that its teardown happens while the echo is still off. Left to the member
    // destructors, it would run after the echo is back on.
    _quib.reset();
    Engine::LogStream::SetEcho(true);
}

// The order matters. Time moves first so the systems see this frame's delta, components and tweens
// then work on what the systems changed, and destroyed objects are freed after all of them. The
// counter goes up before the check, so reported frames count from 1.
void BattleFixture::Frame() {
    Engine::Time::Advance(Dt);
    _quib->Run();
    _scene.UpdateComponents(Engine::Time::Delta());
    _scene.Tweens().Step(Engine::Time::Delta());
    _scene.FlushDestroyed();
    ++_frame;
    CheckInvariants();
}

void BattleFixture::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

// Plays a frame before the first question, so a condition that already holds still costs one
// frame. With maxFrames of 0 it plays nothing and returns false.
bool BattleFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Frame();
        if (done()) return true;
    }
    return false;
}

void BattleFixture::StartBattle() {
    // Only writes the command; the systems get to it in the next Frame. The other command helpers
    // work the same way.
    Write<Features::Battle::Commands::BattleStartCmd>();
}

void BattleFixture::RequestPath(int fromTowerId, int toTowerId) {
    Write<Features::Path::Commands::PathCreateCmd>().Set(Tower(fromTowerId), Tower(toTowerId));
}

void BattleFixture::CutPath(Quib::QuibEnt path) {
    Write<Features::Path::Commands::PathRemoveCmd>().Set(path);
}

void BattleFixture::RespawnLoc() {
    Write<Features::Loc::Commands::LocSpawnCmd>();
}

// Searches by the id of the tower's view, not by the entity's id, and skips towers whose view is
// no longer in the scene. Throws when nothing matches, so callers need not check the result.
Quib::QuibEnt BattleFixture::Tower(int id) {
    auto towers = _quib->Ecs().GetCompFull<TowerComp>();
    for (Quib::QuibEnt e : _quib->Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
        const auto* view = towers.Get(e).View.Get(_scene);
        if (view && view->Id() == id) return e;
    }
    throw std::runtime_error("no tower " + std::to_string(id));
}

TowerComp& BattleFixture::TowerOf(int id) {
    return _quib->Ecs().GetCompFull<TowerComp>().Get(Tower(id));
}

TowerFabComp& BattleFixture::FabOf(int id) {
    return _quib->Ecs().GetCompFull<TowerFabComp>().Get(Tower(id));
}

std::vector<Quib::QuibEnt> BattleFixture::Paths() {
    std::vector<Quib::QuibEnt> out;
    for (Quib::QuibEnt e : _quib->Ecs().GetFilter<Quib::QuibFilter<PathComp>>())
        out.push_back(e);
    return out;
}

std::vector<Quib::QuibEnt> BattleFixture::LivePaths() {
    std::vector<Quib::QuibEnt> out;
    for (Quib::QuibEnt e : Paths())
        if (!IsRetired(e)) out.push_back(e);
    return out;
}

PathComp& BattleFixture::PathOf(Quib::QuibEnt path) {
    return _quib->Ecs().GetCompFull<PathComp>().Get(path);
}

// A retired path can still have its PathComp and show up in Paths; this tag is what sets it apart.
bool BattleFixture::IsRetired(Quib::QuibEnt path) {
    return _quib->Ecs().GetCompFull<PathToBeRemovedTag>().Has(path);
}

Quib::QuibEnt BattleFixture::LivePath(int fromTowerId, int toTowerId) {
    const Quib::QuibEnt a = Tower(fromTowerId);
    const Quib::QuibEnt b = Tower(toTowerId);
    // Direction counts: a path drawn from 1 to 2 is not found when asked for from 2 to 1.
    for (Quib::QuibEnt e : LivePaths())
        if (PathOf(e).TowerA == a && PathOf(e).TowerB == b) return e;
    return {};
}

std::vector<Quib::QuibEnt> BattleFixture::Units() {
    std::vector<Quib::QuibEnt> out;
    for (Quib::QuibEnt e : _quib->Ecs().GetFilter<Quib::QuibFilter<UnitComp>>())
        out.push_back(e);
    return out;
}

UnitComp& BattleFixture::UnitOf(Quib::QuibEnt unit) {
    return _quib->Ecs().GetCompFull<UnitComp>().Get(unit);
}

Engine::Vec2 BattleFixture::UnitPosition(Quib::QuibEnt unit) {
    // The unit's view object must still be in the scene, as the lookup result is dereferenced
    // unchecked.
    return World::WorldUnit::PositionOf(*_scene.Get(UnitOf(unit).View.Object()));
}

void BattleFixture::SetUnitPosition(Quib::QuibEnt unit, Engine::Vec2 p) {
    World::WorldUnit::SetPositionOf(*_scene.Get(UnitOf(unit).View.Object()), p);
}

// Puts together a view, an entity with its UnitComp and an entry in the path's list. The flag
// fromA picks both the source tower and the list, so the start point and the direction agree. The
// source tower's UnitsCount is left as it is.
Quib::QuibEnt BattleFixture::AddUnit(Quib::QuibEnt path, bool fromA, int playerId, EUnitType type,
                                     int kills) {
    PathComp& p = PathOf(path);
    auto towers = _quib->Ecs().GetCompFull<TowerComp>();
    const auto* source = towers.Get(fromA ? p.TowerA : p.TowerB).View.Get(_scene);
    TemplateUnit tpl;
    World::WorldUnit& view = _world->SpawnUnit(tpl, source->StartEndPointPosition());
    const Quib::QuibEnt e = _quib->Ecs().CreateEnt();
    UnitComp& u = _quib->Ecs().GetCompFull<UnitComp>().Add(e);
    u.View = Engine::ComponentRef<World::WorldUnit>(view);
    u.PlayerId = playerId;
    u.UnitType = type;
    u.Kills = kills;
    u.MoveSpeed = static_cast<float>(_configs->Battle.UnitSpeed);
    (fromA ? *p.UnitsAtoB : *p.UnitsBtoA).push_back(e);
    return e;
}

bool BattleFixture::IsPlayMode() {
    return _quib->Services().Get<BattleService>().IsPlayMode();
}

// Folds the state into one number, so two runs can be compared frame by frame. Equal worlds
// visited in a different order give different hashes.
std::uint64_t BattleFixture::WorldHash() {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        // Takes the lowest byte first by shifting, so the result does not depend on the machine's
        // byte order.
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (i * 8)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    auto mixEnt = [&](Quib::QuibEnt e) {
        // Generation in the upper half, id in the lower: Gen 2 with Id 5 gives 0x0000000200000005.
        // The 32-bit cast keeps a negative id from spilling its sign into the generation.
        mix((std::uint64_t(std::uint32_t(e.Gen)) << 32) | std::uint32_t(e.Id));
    };
    auto towers = _quib->Ecs().GetCompFull<TowerComp>();
    for (Quib::QuibEnt e : _quib->Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
        mixEnt(e);
        mix(std::uint64_t(std::uint32_t(towers.Get(e).PlayerId)));
        mix(std::uint64_t(std::uint32_t(towers.Get(e).UnitsCount)));
    }
    for (Quib::QuibEnt e : Paths()) {
        mixEnt(e);
        for (Quib::QuibEnt u : *PathOf(e).UnitsAtoB)
            mixEnt(u);
        for (Quib::QuibEnt u : *PathOf(e).UnitsBtoA)
            mixEnt(u);
    }
    for (Quib::QuibEnt u : Units()) {
        mixEnt(u);
        mix(std::uint64_t(std::uint32_t(UnitOf(u).PlayerId)));
        const Engine::Vec2 p = UnitPosition(u);
        // Uses the exact bits of the float, so even a difference in the last digit changes the
        // hash.
        mix(std::bit_cast<std::uint32_t>(p.x));
        mix(std::bit_cast<std::uint32_t>(p.y));
    }
    return h;
}

// The expectations report and carry on, so one bad frame can list several broken rules.
void BattleFixture::CheckInvariants() {
    auto towers = _quib->Ecs().GetCompFull<TowerComp>();
    auto units = _quib->Ecs().GetCompFull<UnitComp>();
    const auto live = LivePaths();
    for (Quib::QuibEnt t : _quib->Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
        int ends = 0;
        for (Quib::QuibEnt p : live) {
            const PathComp& path = PathOf(p);
            // Each side adds 0 or 1. A tower that is end A of one path with IsCanSpawnA set, and
            // end B of another with IsCanSpawnB unset, counts 1.
            ends += (path.TowerA == t && path.IsCanSpawnA) + (path.TowerB == t && path.IsCanSpawnB);
        }
        const TowerComp& tower = towers.Get(t);
        EXPECT_EQ(tower.PathsCount, ends) << "frame " << _frame << ": active paths of tower " << t.ToString();
        EXPECT_GE(tower.UnitsCount, 0) << "frame " << _frame << ": garrison of tower " << t.ToString();
    }
    // Shared by all paths, retired ones included, and by both directions, so a unit is caught
    // wherever its second entry is.
    std::set<Quib::QuibEnt> seen;
    for (Quib::QuibEnt p : Paths()) {
        for (const auto* list : {PathOf(p).UnitsAtoB.get(), PathOf(p).UnitsBtoA.get()}) {
            for (Quib::QuibEnt u : *list) {
                EXPECT_TRUE(seen.insert(u).second)
                    << "frame " << _frame << ": unit " << u.ToString() << " listed twice";
                EXPECT_TRUE(units.Has(u))
                    << "frame " << _frame << ": listed " << u.ToString() << " has no unit";
            }
        }
    }
}

// Tries seeds from 1 upward, giving each a new stream and one draw per predicate, in order. The
// predicates describe the first draws after seeding, so any earlier draw in the battle shifts
// them. An empty list returns 1.
std::uint32_t SeedForDraws(const std::vector<std::function<bool(float)>>& draws) {
    for (std::uint32_t seed = 1; seed < 1000000; ++seed) {
        Engine::RandomStream stream(seed);
        bool ok = true;
        for (const auto& want : draws)
            if (!want(stream.Value())) {
                ok = false;
                break;
            }
        if (ok) return seed;
    }
    // Each predicate thins out the seeds: three that each accept a tenth of the draws need about
    // 1000 tries on average.
    throw std::runtime_error("no seed gives those draws");
}

} // namespace Game::Testing
