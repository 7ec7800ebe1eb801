/*
 * Builds a small world around the systems under test and steps it by hand. The constructor loads
 * the configs and wires scene, world, models and one feature into a context; the caller adds
 * systems, calls Start, then alternates edits with Frame. Time, random numbers, input and log echo
 * are global engine state that each rig resets, so two rigs alive at once would disturb each
 * other. The lookups and builders further down work on the same ECS and scene that Frame steps.
 */
#include "tests/game/Battle/SystemsRig.h"

#include "engine/Input.h"
#include "engine/LogStream.h"
#include "engine/Random.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "framework/Ecs/QuibFilter.h"
#include "game/Configs/ConfigLoc.h"
#include "game/Configs/ConfigTowerFab.h"
#include "game/Configs/ConfigTowerTurret.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Towers/Components/TowerTurretComp.h"
#include "game/Models/ModelArea.h"
#include "game/Models/ModelGame.h"
#include "game/Models/ModelTutor.h"
#include "game/Models/ModelsCtx.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldPathsContainer.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <stdexcept>

namespace Game::Testing {

using Features::Path::Components::PathComp;
using Features::Towers::Components::TowerComp;
using Features::Towers::Components::TowerFabComp;
using Features::Towers::Components::TowerTurretComp;
using Features::Units::Components::UnitComp;

// The parameter is moved from here, so the body must read _options, never options.
SystemsRig::SystemsRig(Options options) : _options(std::move(options)) {
    Engine::Time::Reset();
    Engine::Random::Seed(_options.Seed);
    Engine::Input::Reset();
    Engine::LogStream::SetEcho(false);
    _configs = DataLoader(DataLoader::DefaultRoot()).Load().Configs;
    // Tuning comes before the world, the context or a tower reads the configs, so every later
    // reader sees the tuned values. An empty function is skipped.
    if (_options.Tune) _options.Tune(*_configs);

    _world = std::make_unique<World::WorldCtx>(_scene);
    _world->Init();
    // The context gets plain pointers; the rig keeps ownership of the configs and the world.
    _ctx.SetScene(_configs.get(), nullptr, nullptr, _world.get());
    auto models = std::make_unique<ModelsCtx>();
    // Must come before the lines below, which reach through Game, Tutor and Area.
    models->FixNulls();
    models->Game->Tutor->IsCompleted = true;
    models->Game->Area->CurrentArea = _options.Area;
    models->Game->Area->CurrentLoc = _options.Loc;
    _ctx.SetModels(std::move(models));

    _quib = std::make_unique<RigCtx>();
    auto feature = std::make_unique<RigFeature>();
    // The raw pointer is taken before ownership moves into the group list. Add uses it, so it is
    // good only while _quib lives.
    _feature = feature.get();
    Quib::QuibContextBase::FeatureList features;
    features.push_back(std::move(feature));
    _quib->Groups.emplace_back(0, std::move(features));
}

SystemsRig::~SystemsRig() {
    // The context goes first, while the scene, world and configs its systems may use still exist
    // and the log echo is still off.
    _quib.reset();
    Engine::Input::Reset();
    Engine::LogStream::SetEcho(true);
}

void SystemsRig::Start(bool playMode) {
    _quib->Init(_ctx, _ctx);
    _quib->RequestFeaturesGroupSwitchOnNextRun(0);
    // The group switch of the first run empties the world; the towers come after it.
    Frame();
    if (_options.LayOutTowers) SpawnTowers();
    // Play mode is set last, so the first frame runs before the battle is switched on and before
    // the towers exist.
    SetPlayMode(playMode);
}

// Pairs each tower of the config with the spawned view of the same id and gives it an entity. An
// Area or Loc out of range throws from at().
void SystemsRig::SpawnTowers() {
    const ConfigLoc& loc = _configs->Areas.All.at(static_cast<std::size_t>(_options.Area))
                               .Locs.at(static_cast<std::size_t>(_options.Loc));
    const auto views = _world->SpawnLoc(*loc.LocPrefab);
    auto& ecs = _quib->Ecs();
    for (const auto& desc : loc.Towers) {
        World::WorldTower* view = nullptr;
        for (auto* v : views)
            if (v->Id() == desc.LocTowerId) view = v;
        if (view == nullptr)
            throw std::runtime_error("the layout lacks tower " + std::to_string(desc.LocTowerId));
        const Quib::QuibEnt e = ecs.CreateEnt();
        auto& tower = ecs.GetCompFull<TowerComp>().Add(e);
        tower.PlayerId = desc.PlayerId;
        tower.View = Engine::ComponentRef<World::WorldTower>(*view);
        tower.UnitsCount = desc.StartUnitsCount;
        tower.UnitType = desc.UnitType;
        tower.LvlToSprite =
            desc.TowerBase->GetListTypeToSprite(desc.PlayerId, static_cast<int>(desc.UnitType));
        view->SetEntity(e);
        view->SetMaxUnitCount(_configs->Battle.MaxUnitsCount());
        // The pointer cast yields null for anything but a turret, which picks the branch. In the
        // other branch the reference cast throws std::bad_cast if the config is not a fab either.
        if (const auto* turretConfig = dynamic_cast<const ConfigTowerTurret*>(desc.TowerBase)) {
            auto& turret = ecs.GetCompFull<TowerTurretComp>().Add(e);
            turret.AttackRangePrefab =
                _world->SpawnRange(*turretConfig->AttackRangePrefab, view->Position()).Handle();
            turret.BulletPrefab = turretConfig->BulletPrefab;
            turret.LvlToAttackRange = turretConfig->RangeByLevel;
            turret.AttackCooldownPerLvl = turretConfig->AttackCooldownPerLvl;
        } else {
            auto& fab = ecs.GetCompFull<TowerFabComp>().Add(e);
            // One slot per entry in PlayerIdToColor, all starting at 0; the slots are indexed by
            // player id.
            fab.NextSpawnTime.assign(_configs->Battle.PlayerIdToColor.size(), 0.f);
            fab.SpawnInterval = dynamic_cast<const ConfigTowerFab&>(*desc.TowerBase).SpawnDefaultInterval;
        }
    }
}

void SystemsRig::Frame() {
    Engine::Input::BeginFrame();
    for (const auto& op : _pointerOps) {
        // Converted now, not when queued, so the camera's current placement counts. Operations
        // apply in queue order: a Press and a Release queued together both land before the one ECS
        // run below.
        const Engine::Vec2 s = ToScreen(op.At);
        if (op.Kind == 1)
            Engine::Input::PressPointer(s.x, s.y);
        else if (op.Kind == 2)
            Engine::Input::ReleasePointer(s.x, s.y);
        else
            Engine::Input::MovePointer(s.x, s.y);
    }
    _pointerOps.clear();
    Engine::Time::Advance(Dt);
    // Hover is worked out once, from where the pointer ended up after all operations, and before
    // the systems run.
    _scene.Physics().UpdateHover(
        _scene.MainCamera().ScreenToWorld({Engine::Input::PointerX(), Engine::Input::PointerY(), 0.f}).XY());
    _quib->Run();
    _scene.UpdateComponents(Engine::Time::Delta());
    _scene.Tweens().Step(Engine::Time::Delta());
    // Destroyed objects are freed last, after systems, components and tweens have finished with
    // them.
    _scene.FlushDestroyed();
}

void SystemsRig::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

Engine::Vec2 SystemsRig::ToScreen(Engine::Vec2 world) const {
    return _scene.MainCamera().WorldToScreen({world, 0.f}).XY();
}

void SystemsRig::Press(Engine::Vec2 world) {
    _pointerOps.push_back({1, world});
}
void SystemsRig::Move(Engine::Vec2 world) {
    _pointerOps.push_back({0, world});
}
void SystemsRig::Release(Engine::Vec2 world) {
    _pointerOps.push_back({2, world});
}

void SystemsRig::SetPlayMode(bool on) {
    _quib->Services().Get<BattleService>().SetPlayMode(on);
}

// Finds the entity by the id of its view, not by entity number. Towers whose view no longer
// resolves are passed over, and an unknown id throws instead of returning an empty entity.
Quib::QuibEnt SystemsRig::Tower(int id) {
    auto towers = Comps<TowerComp>();
    for (const Quib::QuibEnt e : _quib->Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()) {
        const auto* view = towers.Get(e).View.Get(_scene);
        if (view && view->Id() == id) return e;
    }
    throw std::runtime_error("no tower " + std::to_string(id));
}

TowerComp& SystemsRig::TowerOf(int id) {
    return Comps<TowerComp>().Get(Tower(id));
}
World::WorldTower& SystemsRig::ViewOf(int id) {
    // No null check is needed: Tower has just matched this id through the same view.
    return *TowerOf(id).View.Get(_scene);
}
Engine::Vec2 SystemsRig::TowerPos(int id) {
    return ViewOf(id).Position();
}
Engine::Vec2 SystemsRig::StartPoint(int id) {
    return ViewOf(id).StartEndPointPosition();
}

// A is the tower the path starts from and B its target. The towers' own components are left alone,
// so PathsCount does not rise.
Quib::QuibEnt SystemsRig::AddPath(int fromId, int toId, int playerId, bool twoWay) {
    const Quib::QuibEnt e = _quib->Ecs().CreateEnt();
    auto& path = Comps<PathComp>().Add(e);
    path.PlayerId = playerId;
    path.TowerA = Tower(fromId);
    path.TowerB = Tower(toId);
    auto& view =
        _world->PathsContainer().AddPath(StartPoint(fromId), StartPoint(toId), Game::Color{1, 1, 1, 1});
    path.View = Engine::ComponentRef<World::WorldPath>(view);
    // Each direction gets its own empty list, so readers can dereference both at once.
    path.UnitsAtoB = std::make_shared<Features::Path::Components::UnitList>();
    path.UnitsBtoA = std::make_shared<Features::Path::Components::UnitList>();
    path.IsCanSpawnA = true;
    // End A can send from the start; end B only when twoWay is set.
    path.IsCanSpawnB = twoWay;
    return e;
}

PathComp& SystemsRig::PathOf(Quib::QuibEnt path) {
    return Comps<PathComp>().Get(path);
}

Quib::QuibEnt SystemsRig::AddUnit(Engine::Vec2 at, int playerId) {
    TemplateUnit tpl;
    auto& view = _world->SpawnUnit(tpl, at);
    const Quib::QuibEnt e = _quib->Ecs().CreateEnt();
    auto& unit = Comps<UnitComp>().Add(e);
    unit.View = Engine::ComponentRef<World::WorldUnit>(view);
    unit.PlayerId = playerId;
    // Read from the configs at the time of the call, so a speed changed by Tune applies.
    unit.MoveSpeed = static_cast<float>(_configs->Battle.UnitSpeed);
    return e;
}

// Returns a copied list in filter order, so a caller may add or remove units while walking it.
// Towers and Paths work the same way.
std::vector<Quib::QuibEnt> SystemsRig::Units() {
    std::vector<Quib::QuibEnt> out;
    for (const Quib::QuibEnt e : _quib->Ecs().GetFilter<Quib::QuibFilter<UnitComp>>())
        out.push_back(e);
    return out;
}

std::vector<Quib::QuibEnt> SystemsRig::Towers() {
    std::vector<Quib::QuibEnt> out;
    for (const Quib::QuibEnt e : _quib->Ecs().GetFilter<Quib::QuibFilter<TowerComp>>())
        out.push_back(e);
    return out;
}

std::vector<Quib::QuibEnt> SystemsRig::Paths() {
    std::vector<Quib::QuibEnt> out;
    for (const Quib::QuibEnt e : _quib->Ecs().GetFilter<Quib::QuibFilter<PathComp>>())
        out.push_back(e);
    return out;
}

} // namespace Game::Testing
