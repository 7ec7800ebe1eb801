#include "game/Features/Path/Systems/PathCreateSystem.h"

#include "engine/Physics/Layers.h"
#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "framework/Common/Error.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Helpers/PlayerHelper.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLayers.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldPathsContainer.h"
#include "game/World/WorldTower.h"

#include <memory>
#include <string>

namespace Game::Features::Path::Systems {

using Path::Components::PathComp;
using Path::Components::UnitList;
using Towers::Components::TowerComp;

void PathCreateSystem::Init(Quib::IQuibSystemsInitData& initData) {
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    _world = ctx.World();
    _configs = &ctx.Configs();
    if (!_world) throw Quib::Error("PathCreateSystem needs the world context");
}

void PathCreateSystem::Run() {
    if (!_battleService->IsPlayMode()) return;
    for (auto& cmd : _pathCreateCmd)
        CreatePath(cmd.TowerA, cmd.TowerB);
}

const Game::Color& PathCreateSystem::ColorOf(int playerId) const {
    const auto& colors = _configs->Battle.PlayerIdToColor;
    if (playerId < 0 || static_cast<std::size_t>(playerId) >= colors.size())
        throw Quib::Error("no path colour for player " + std::to_string(playerId));
    return colors[static_cast<std::size_t>(playerId)];
}

float PathCreateSystem::GetSpawnTime(Quib::QuibEnt towerEnt) const {
    const TowerComp& tower = _towers.Get(towerEnt);
    const auto row = _configs->Path.FindInterval(tower.Level, tower.PathsCount);
    const float interval = row ? *row : _towerFabs.Get(towerEnt).SpawnInterval;
    return interval - _upgradesService->GetSpawnTimeBonusValue() -
           _locService->GetCurrentAreaConfig().AreaBonusSpawnSpeed;
}

void PathCreateSystem::CreatePath(Quib::QuibEnt a, Quib::QuibEnt b) {
    if (a == b) return;
    if (!_towers.Has(a) || !_towers.Has(b)) return;
    TowerComp& towerA = _towers.Get(a);
    TowerComp& towerB = _towers.Get(b);
    Engine::Scene& scene = _world->Scene();
    World::WorldTower* viewA = towerA.View.Get(scene);
    World::WorldTower* viewB = towerB.View.Get(scene);
    if (!viewA || !viewB) return;

    const auto obstacles = Engine::Layers::MaskOf(World::WorldLayers::Obstacles);
    if (scene.Physics().Linecast(viewA->Position(), viewB->StartEndPointPosition(), obstacles)) return;
    if (PlayerHelper::IsNeutral(towerA.PlayerId)) return;
    if (towerA.PathsCount >= towerA.Level + 1) return;

    bool isDuplicate = false;
    Quib::QuibEnt reverse;
    for (Quib::QuibEnt e : _pathFilter) {
        if (_pathToBeRemovedTags.Has(e)) continue;
        const PathComp& p = _paths.Get(e);
        if (p.TowerA == a && p.TowerB == b && p.IsCanSpawnA) isDuplicate = true;
        if (p.TowerA == b && p.TowerB == a) reverse = e;
    }
    if (isDuplicate) return;

    if (_paths.Has(reverse)) {
        PathComp& rev = _paths.Get(reverse);
        // A's answer is already on the reverse path: a second answer would take a slot for nothing.
        if (rev.IsCanSpawnB) return;
        if (towerA.PlayerId != towerB.PlayerId) {
            // Only a producing tower can send units back along the path.
            if (!_towerFabs.Has(a)) return;
            if (World::WorldPath* view = rev.View.Get(scene)) {
                view->SetColorOneLine(ColorOf(rev.PlayerId));
                view->SetDoubleLine(ColorOf(towerA.PlayerId));
            }
            rev.IsCanSpawnB = true;
            ++towerA.PathsCount;
            rev.NextSpawnTimeFromB = GetSpawnTime(a) + Engine::Time::Now();
            _towerPathCountChangeEv.Add().Set(a);
            _pathCreateEv.Add().Set(reverse);
            return;
        }
        // The same owner turns its own path round: the old direction retires.
        if (rev.IsCanSpawnA) --towerB.PathsCount;
        if (World::WorldPath* view = rev.View.Get(scene)) _world->PathsContainer().RemovePath(*view);
        rev.View = {};
        _pathToBeRemovedTags.Add(reverse);
        _towerPathCountChangeEv.Add().Set(b);
    }

    const Game::Color& color = ColorOf(towerA.PlayerId);
    World::WorldPath& view = _world->PathsContainer().AddPath(viewA->StartEndPointPosition(),
                                                              viewB->StartEndPointPosition(), color);
    view.SetColorOneLine(color);

    const Quib::QuibEnt e = _ecs->CreateEnt();
    PathComp& path = _paths.Add(e);
    path.PlayerId = towerA.PlayerId;
    path.View = Engine::ComponentRef<World::WorldPath>(view);
    path.TowerA = a;
    path.TowerB = b;
    path.UnitsAtoB = NewUnitList();
    path.UnitsBtoA = NewUnitList();

    if (_towerFabs.Has(a)) {
        path.IsCanSpawnA = true;
        ++towerA.PathsCount;
        path.NextSpawnTimeFromA = GetSpawnTime(a) + Engine::Time::Now();
        _towerPathCountChangeEv.Add().Set(a);
    }
    if (_towerFabs.Has(b)) path.NextSpawnTimeFromB = GetSpawnTime(b) + Engine::Time::Now();
    _pathCreateEv.Add().Set(e);
}

Features::Path::Components::UnitListRef PathCreateSystem::NewUnitList() {
    for (const auto& list : _unitLists)
        if (list.use_count() == 1) {
            list->clear();
            return list;
        }
    return _unitLists.emplace_back(std::make_shared<UnitList>());
}

} // namespace Game::Features::Path::Systems
