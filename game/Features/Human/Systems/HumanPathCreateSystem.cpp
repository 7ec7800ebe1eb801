/*
 * Follows one pointer drag from a tower of the player to another tower and asks for a path between
 * them on release. Run takes start, update and end in that order, so a press and release within
 * one frame still pass through all three. While dragging, the source and the snapped tower are
 * moved to the TowerClickable layer, which keeps them out of the line tests against other towers.
 * Whoever ends a drag must therefore put both back on the Tower layer.
 */
#include "game/Features/Human/Systems/HumanPathCreateSystem.h"

#include "engine/Camera/Camera.h"
#include "engine/Input.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Helpers/PlayerHelper.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLayers.h"
#include "game/World/WorldPathsContainer.h"
#include "game/World/WorldTower.h"

namespace Game::Features::Human::Systems {

using Engine::Layers;
using Game::World::WorldLayers;

void HumanPathCreateSystem::Init(Quib::IQuibSystemsInitData& initData) {
    const auto& ctx = dynamic_cast<const ICtxForSystems&>(initData);
    _configBattle = &ctx.Configs().Battle;
    // Without a world the scene stays null, and Run returns at once.
    if (auto* world = ctx.World()) {
        _scene = &world->Scene();
        _camera = &_scene->MainCamera();
        _pathsContainer = &world->PathsContainer();
    }
    _obstacleMask = WorldLayers::MaskOf(WorldLayers::Obstacles);
    _towerMask = WorldLayers::MaskOf(WorldLayers::Tower);
}

void HumanPathCreateSystem::Run() {
    if (_scene == nullptr) return;
    if (!_locSpawnEv.IsEmpty()) {
        _pathsContainer->HidePreview();
        // A drag left open across a respawn must not reach into the next battle.
        if (_sourceTower) CancelDrag();
    }
    // Outside play mode an open drag is neither moved nor finished; the spawn check above stands
    // before this line so that it can still drop it.
    if (!_battleService->IsPlayMode()) return;
    HandleDragStart();
    UpdateDrag();
    HandleDragEnd();
}

Engine::Vec2 HumanPathCreateSystem::PointerWorld() const {
    return _camera->ScreenToWorld({Engine::Input::PointerX(), Engine::Input::PointerY(), 0.f}).XY();
}

World::WorldTower* HumanPathCreateSystem::GetTowerUnderMouse() const {
    if (_scene == nullptr) return nullptr;
    // A zero direction and length make this a test of the single point under the pointer, on all
    // layers.
    const auto hit = _scene->Physics().Raycast(PointerWorld(), {}, 0.f, Layers::All);
    const Engine::SceneObject* o = _scene->Get(hit.object);
    return o ? o->GetComponent<World::WorldTower>() : nullptr;
}

World::WorldTower* HumanPathCreateSystem::MagnetTower(Engine::Vec2 at) const {
    // Both layers are needed: a snapped tower has been moved to TowerClickable, and searching
    // Tower alone would lose it in the next frame.
    const auto hit = _scene->Physics().OverlapCircle(at, _configBattle->TowerMagnetRadius,
                                                     Layers::MaskOf(WorldLayers::Tower) |
                                                         Layers::MaskOf(WorldLayers::TowerClickable));
    const Engine::SceneObject* o = _scene->Get(hit);
    return o ? o->GetComponent<World::WorldTower>() : nullptr;
}

// Null when no drag is open, when the source has lost its tower component, or when its view is
// gone.
World::WorldTower* HumanPathCreateSystem::SourceView() const {
    if (!_sourceTower || !_towers.Has(*_sourceTower)) return nullptr;
    return _towers.Get(*_sourceTower).View.Get(*_scene);
}

// The handle is resolved anew on each call, so no pointer to a tower is kept across frames.
World::WorldTower* HumanPathCreateSystem::MagnetizedView() const {
    auto* o = _scene->Get(_towerMagnetized);
    return o ? o->GetComponent<World::WorldTower>() : nullptr;
}

void HumanPathCreateSystem::SetLayer(World::WorldTower* view, int layer) const {
    // Accepts null, so callers can pass a view that may have vanished.
    if (view) view->Object().SetLayer(layer);
}

bool HumanPathCreateSystem::IsPlayerTower(Quib::QuibEnt tower) const {
    return _towers.Has(tower) && PlayerHelper::IsPlayer(_towers.Get(tower).PlayerId);
}

void HumanPathCreateSystem::HandleDragStart() {
    if (!Engine::Input::PointerPressed()) return;
    // The magnet radius comes first, so a press close to a tower is enough; the exact point test
    // is the fallback.
    World::WorldTower* tower = MagnetTower(PointerWorld());
    if (tower == nullptr) tower = GetTowerUnderMouse();
    if (tower == nullptr) return;
    const Quib::QuibEnt ent = tower->Entity();
    // A drag starts only from a tower that has the TowerFabComp component and belongs to the
    // player.
    if (!_towerFabs.Has(ent) || !IsPlayerTower(ent)) return;

    // Clears the snap of an earlier drag, which an end with a missing source leaves in place.
    _isPathMagnetized = false;
    _towerMagnetized = {};
    _sourceTower = ent;
    SetLayer(tower, WorldLayers::TowerClickable);
    _pathsContainer->ShowPreview(tower->StartEndPointPosition());
}

void HumanPathCreateSystem::UpdateDrag() {
    if (!_sourceTower || !_towers.Has(*_sourceTower)) return;
    // A source captured mid-drag is no longer the player's to draw from.
    if (!IsPlayerTower(*_sourceTower)) {
        CancelDrag();
        return;
    }
    World::WorldTower* source = SourceView();
    if (source == nullptr) return;
    SetLayer(source, WorldLayers::TowerClickable);
    // Repeated in every frame of the drag; HumanPathRemoveSystem reads it and starts no swipe
    // meanwhile.
    _humanPathStartCreateEv.Add().Set();

    const auto& physics = _scene->Physics();
    const Engine::Vec2 s = source->Position();
    Engine::Vec2 end = PointerWorld();
    // First tested to the bare pointer; both results are replaced below if the line snaps to a
    // tower.
    bool obstacleHit = static_cast<bool>(physics.Linecast(s, end, _obstacleMask));
    bool towerHit = static_cast<bool>(physics.Linecast(s, end, _towerMask));

    World::WorldTower* magnet = MagnetTower(end);
    // The source itself is within reach at the start of a drag and must not count as a snap
    // target.
    if (magnet != nullptr && magnet != source) {
        // Moving the snap straight to another tower gives the first its layer back.
        World::WorldTower* previous = MagnetizedView();
        if (previous != nullptr && previous != magnet && previous != source)
            SetLayer(previous, WorldLayers::Tower);
        end = magnet->StartEndPointPosition();
        _isPathMagnetized = true;
        _towerMagnetized = magnet->Handle();
        // Has to come before the tower test below, which runs to the centre of this tower and
        // would otherwise hit it and report every snapped line as blocked.
        SetLayer(magnet, WorldLayers::TowerClickable);
        obstacleHit = static_cast<bool>(physics.Linecast(s, end, _obstacleMask));
        towerHit = static_cast<bool>(physics.Linecast(s, magnet->Position(), _towerMask));
    } else {
        _isPathMagnetized = false;
    }

    // The handle is still set from an earlier frame but nothing is snapped now, so the tower left
    // behind gets its layer back.
    if (_towerMagnetized && !_isPathMagnetized) {
        SetLayer(MagnetizedView(), WorldLayers::Tower);
        _towerMagnetized = {};
    }

    // Kept for HandleDragEnd, which refuses the path when the last update found the line blocked.
    _isPathBlocked = obstacleHit || towerHit;
    _pathsContainer->SetPreviewEnd(end);
    _pathsContainer->SetPreviewBlocked(_configBattle->CantBuildLineColor, _isPathBlocked);
}

void HumanPathCreateSystem::HandleDragEnd() {
    // If UpdateDrag cancelled the drag in this frame, the source is already empty and the end
    // signal is not written twice.
    if (!Engine::Input::PointerReleased() || !_sourceTower) return;
    // Written before the early return, so the swipe side learns of the end even when the source is
    // gone.
    _humanPathEndCreateEv.Add().Set();
    if (!_towers.Has(*_sourceTower)) {
        _pathsContainer->HidePreview();
        _sourceTower.reset();
        return;
    }

    World::WorldTower* source = SourceView();
    bool lineHit = false;
    if (World::WorldTower* magnetized = MagnetizedView()) {
        // Tested while the target is still on TowerClickable; restoring its layer first would make
        // the line hit the target itself.
        if (source != nullptr)
            lineHit = static_cast<bool>(
                _scene->Physics().Linecast(source->Position(), magnetized->Position(), _towerMask));
        SetLayer(magnetized, WorldLayers::Tower);
    }
    SetLayer(source, WorldLayers::Tower);

    // Ownership is looked at again: the source may have fallen in this very frame.
    if (_isPathBlocked || (lineHit && _isPathMagnetized) || !IsPlayerTower(*_sourceTower)) {
        _pathsContainer->HidePreview();
    } else {
        // Without a snap, the tower exactly under the pointer is taken, if there is one.
        World::WorldTower* target = _isPathMagnetized ? MagnetizedView() : GetTowerUnderMouse();
        _pathsContainer->HidePreview();
        // Releasing over the source asks for nothing, so a tower never gets a path to itself.
        if (target != nullptr && target->Entity() != *_sourceTower)
            _pathCreateCmd.Add().Set(*_sourceTower, target->Entity());
    }
    _sourceTower.reset();
    _towerMagnetized = {};
    _isPathMagnetized = false;
}

void HumanPathCreateSystem::CancelDrag() {
    // Layers go first: both views are looked up through the source and the handle that are cleared
    // below.
    SetLayer(MagnetizedView(), WorldLayers::Tower);
    SetLayer(SourceView(), WorldLayers::Tower);
    _pathsContainer->HidePreview();
    _humanPathEndCreateEv.Add().Set();
    _sourceTower.reset();
    _towerMagnetized = {};
    _isPathMagnetized = false;
    _isPathBlocked = false;
}

} // namespace Game::Features::Human::Systems
