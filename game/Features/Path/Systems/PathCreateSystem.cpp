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

#include <algorithm>
#include <memory>
#include <string>

namespace Game::Features::Path::Systems {

using Path::Components::PathComp;
using Path::Components::UnitList;
using Path::Components::UnitListRef;
using Towers::Components::TowerComp;

void PathCreateSystem::Init(Quib::IQuibSystemsInitData& initData) {
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    _world = ctx.World();
    _configs = &ctx.Configs();
    if (!_world) throw Quib::Error("PathCreateSystem needs the world context");
}

void PathCreateSystem::Run() {
    if (!_battleService->IsPlayMode()) return;
    MakeRoom();
    const std::size_t taken = _listsTaken;
    for (auto& cmd : _pathCreateCmd)
        CreatePath(cmd.TowerA, cmd.TowerB);
    if (_listsTaken == taken) return;
    KeepSpareUnitLists();
    MakeRoom();
    const std::size_t room = GarrisonRoom();
    const auto withRoom = std::count_if(_unitLists.begin(), _unitLists.end(),
                                        [room](const UnitListRef& list) { return list->Capacity() >= room; });
    _battleService->SetUnitLists(_unitLists.size(), static_cast<std::size_t>(withRoom));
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
            // B's end sends from now on: its list, empty while the path was one-way, gets the room of a
            // sending end.
            if (rev.UnitsBtoA->empty() && rev.UnitsBtoA->Capacity() < GarrisonRoom())
                rev.UnitsBtoA = NewUnitList(GarrisonRoom());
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
    // Only a sending end's list needs room; B's gets it when B answers.
    path.UnitsAtoB = NewUnitList(_towerFabs.Has(a) ? GarrisonRoom() : 0);
    path.UnitsBtoA = NewUnitList(0);

    if (_towerFabs.Has(a)) {
        path.IsCanSpawnA = true;
        ++towerA.PathsCount;
        path.NextSpawnTimeFromA = GetSpawnTime(a) + Engine::Time::Now();
        _towerPathCountChangeEv.Add().Set(a);
    }
    if (_towerFabs.Has(b)) path.NextSpawnTimeFromB = GetSpawnTime(b) + Engine::Time::Now();
    _pathCreateEv.Add().Set(e);
}

Features::Path::Components::UnitListRef PathCreateSystem::NewUnitList(std::size_t room) {
    ++_listsTaken;
    // A free list with `room` first, else any free one, given that room. The search goes on from
    // where the last one stopped: the lists before it were taken lately.
    const UnitListRef* small = nullptr;
    for (std::size_t n = 0; n < _unitLists.size(); ++n) {
        if (_nextList >= _unitLists.size()) _nextList = 0;
        const UnitListRef& list = _unitLists[_nextList++];
        if (list.use_count() != 1) continue;
        if (list->Capacity() >= room) {
            list->clear();
            return list;
        }
        if (!small) small = &list;
    }
    if (small) {
        (*small)->clear();
        (*small)->Reserve(room);
        return *small;
    }
    const UnitListRef& made = _unitLists.emplace_back(std::make_shared<UnitList>());
    made->Reserve(room);
    return made;
}

void PathCreateSystem::MakeRoom() {
    _paths.ReserveIds();
    _pathFilter.ReserveIds();
    if (_unitLists.size() / 2 <= _pathsRoomFor) return;
    _pathsRoomFor = _unitLists.size() / 2;
    const auto paths = static_cast<std::int32_t>(_pathsRoomFor);
    _paths.Reserve(paths);
    _pathFilter.Reserve(paths);
}

std::size_t PathCreateSystem::GarrisonRoom() const {
    return static_cast<std::size_t>(std::max(0, _configs->Battle.MaxUnitsCount()));
}

// A path made while the one it replaces still has units walking needs lists of its own, and a busy
// battle makes many such paths: once the free lists are down to one in 16, lists for a quarter more
// are made at once, each with room for a full garrison, rather than one in each frame that makes a
// path and its room unit by unit.
void PathCreateSystem::KeepSpareUnitLists() {
    std::size_t free = 0;
    for (const auto& list : _unitLists)
        free += list.use_count() == 1 ? 1 : 0;
    const std::size_t all = _unitLists.size();
    if (free * SpareLow > all) return;
    const std::size_t more = std::max(MinSpareLists, all / SpareMade);
    const std::size_t room = GarrisonRoom();
    _unitLists.reserve(all + more);
    for (std::size_t i = 0; i < more; ++i)
        _unitLists.emplace_back(std::make_shared<UnitList>())->Reserve(room);
}

} // namespace Game::Features::Path::Systems
