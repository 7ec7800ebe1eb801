/*
 * Lets the towers of enemy players answer incoming paths and open new ones while play mode is on.
 * Run tracks the location and its opening delay, then EnemyAI walks the towers, takes ordered
 * targets from SearchNearTowers and drops those already linked or blocked. Paths are requested
 * through CreatePath, which only adds a command for other code to carry out.
 */
#include "game/Features/Enemy/Systems/EnemyBrainSystem.h"

#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Layers.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "game/Configs/ConfigLoc.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Helpers/PlayerHelper.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLayers.h"
#include "game/World/WorldTower.h"

namespace Game::Features::Enemy::Systems {

namespace {

// The tower's own collider does not block its paths; unset when it has none.
Engine::ObjectHandle ColliderOf(const World::WorldTower* view) {
    // Hits are matched by object handle, so the object's handle stands for its collider.
    return view && view->Object().GetComponent<Engine::Collider2D>() ? view->Handle()
                                                                     : Engine::ObjectHandle{};
}

} // namespace

void EnemyBrainSystem::Init(Quib::IQuibSystemsInitData& initData) {
    const auto& ctx = dynamic_cast<const ICtxForSystems&>(initData);
    _configBattle = &ctx.Configs().Battle;
    // Without a world the scene stays null and Run skips EnemyAI.
    if (auto* world = ctx.World()) _scene = &world->Scene();
    // Covers the first location, so Run has a config before any spawn signal arrives.
    UpdateStartLoc();
}

void EnemyBrainSystem::UpdateStartLoc() {
    _currentGameLoc = &_locService->GetCurrentLocConfig();
    _isStartLoc = true;
}

void EnemyBrainSystem::Run() {
    if (!_enemyService->IsEnemyActive()) return;
    // Comes before the play mode test, so a location spawned outside play mode is still noticed.
    if (!_locSpawnEv.IsEmpty()) UpdateStartLoc();
    if (!_battleService->IsPlayMode()) return;
    // The delay counts from the first play frame, not from the spawn: play starting at time 40
    // with a delay of 3 keeps the towers idle until 43.
    if (_isStartLoc) {
        _isStartLoc = false;
        _timerStartLoc = Engine::Time::Now() + _currentGameLoc->EnemyFirstActionDelayTime;
    }
    if (_scene != nullptr) EnemyAI();
}

void EnemyBrainSystem::EnemyAI() {
    const float now = Engine::Time::Now();
    if (now < _timerStartLoc) return;
    for (const Quib::QuibEnt tower : _towerFilter) {
        const auto& comp = _towers.Get(tower);
        if (!PlayerHelper::IsEnemy(comp.PlayerId) || !_towerFabs.Has(tower)) continue;

        // Answer a foreign path aimed at a tower that has none of its own.
        for (const Quib::QuibEnt path : _pathFilter) {
            const auto& p = _paths.Get(path);
            if (p.PlayerId == comp.PlayerId || p.TowerB != tower || comp.PathsCount > 0) continue;
            // The answer goes back to the path's source and skips the spawn timer and the line
            // test. One answer per pass is enough, hence the break.
            CreatePath(tower, p.TowerA);
            break;
        }

        const auto* view = comp.View.Get(*_scene);
        for (const Quib::QuibEnt candidate : SearchNearTowers(tower, _configBattle->EnemyDistanceTolerance)) {
            // A tower may hold Level + 1 paths: at level 2 it stops once it has 3.
            if (IsAlreadyAttacking(tower, candidate) || comp.PathsCount >= comp.Level + 1) continue;
            if (now < _timerSpawnPath) continue;
            const auto* target = _towers.Get(candidate).View.Get(*_scene);
            if (view == nullptr || target == nullptr) continue;
            if (IsPathBlockedByTower(view->Position(), target->StartEndPointPosition(), ColliderOf(view),
                                     ColliderOf(target)))
                continue;
            CreatePath(tower, candidate);
            // The timer is shared by all enemy towers, so one new path makes the others wait as
            // well.
            _timerSpawnPath = now + _currentGameLoc->EnemyTimeBeforeCreatePath;
        }
    }
}

// The span views _ordered, which the next call refills, so finish with it first.
std::span<const Quib::QuibEnt> EnemyBrainSystem::SearchNearTowers(Quib::QuibEnt tower, float tolerance) {
    _candidates.clear();
    const auto* view = _towers.Get(tower).View.Get(*_scene);
    for (const Quib::QuibEnt other : _towerFilter) {
        if (other == tower) continue;
        const auto& comp = _towers.Get(other);
        const auto* otherView = comp.View.Get(*_scene);
        if (view == nullptr || otherView == nullptr) continue;
        // With a tolerance of 1, an owned tower at distance 4 comes after a neutral one at 5,
        // because 5 <= 4 + 1.
        _candidates.push_back(
            {other, Engine::Vec2::Distance(view->Position(), otherView->Position()), comp.PlayerId});
    }
    EnemyTargetOrder::Order(_candidates, tolerance, _near, _rest, _ordered);
    return _ordered;
}

// A path in either direction links the pair. The answer in EnemyAI goes without this test, since
// the incoming path would make it true.
bool EnemyBrainSystem::IsAlreadyAttacking(Quib::QuibEnt from, Quib::QuibEnt target) const {
    for (const Quib::QuibEnt path : _pathFilter) {
        const auto& p = _paths.Get(path);
        if ((p.TowerA == from && p.TowerB == target) || (p.TowerA == target && p.TowerB == from)) return true;
    }
    return false;
}

bool EnemyBrainSystem::IsPathBlockedByTower(Engine::Vec2 a, Engine::Vec2 b, Engine::ObjectHandle colliderA,
                                            Engine::ObjectHandle colliderB) {
    using Engine::Layers;
    using Game::World::WorldLayers;
    const Engine::LayerMask blocking = Layers::MaskOf(WorldLayers::Tower) |
                                       Layers::MaskOf(WorldLayers::TowerClickable) |
                                       Layers::MaskOf(WorldLayers::Obstacles);
    _scene->Physics().LinecastAll(a, b, _hits);
    for (const auto& hit : _hits) {
        // The handle is tested first, so an unset one excludes no hit.
        if ((colliderA && hit.object == colliderA) || (colliderB && hit.object == colliderB)) continue;
        const Engine::SceneObject* o = _scene->Get(hit.object);
        if (o && (Layers::MaskOf(o->Layer()) & blocking)) return true;
    }
    return false;
}

void EnemyBrainSystem::CreatePath(Quib::QuibEnt from, Quib::QuibEnt to) {
    _pathCreateCmd.Add().Set(from, to);
}

} // namespace Game::Features::Enemy::Systems
