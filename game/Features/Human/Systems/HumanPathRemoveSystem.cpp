/*
 * Records the pointer's trail during a swipe and asks for the removal of a path that the trail
 * crosses. Run first updates the flag that tells a path drag from a swipe, then starts, extends
 * and ends the trail. Path colliders are switched on at the start of a swipe and off at its end,
 * so every way out of a swipe has to switch them off.
 */
#include "game/Features/Human/Systems/HumanPathRemoveSystem.h"

#include "engine/Camera/Camera.h"
#include "engine/Input.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldLayers.h"
#include "game/World/WorldPath.h"
#include "game/World/WorldTrailContainer.h"

namespace Game::Features::Human::Systems {

namespace {
// Enough for a long swipe without growing mid-gesture.
constexpr std::size_t TrailPointsReserve = 1024;
} // namespace

void HumanPathRemoveSystem::Init(Quib::IQuibSystemsInitData& initData) {
    const auto& ctx = dynamic_cast<const ICtxForSystems&>(initData);
    if (auto* world = ctx.World()) {
        _scene = &world->Scene();
        _camera = &_scene->MainCamera();
        _trailContainer = &world->TrailContainer();
    }
    _pathMask = World::WorldLayers::MaskOf(World::WorldLayers::Path);
    _isPlayerCreatePath = false;
    _trailPoints.reserve(TrailPointsReserve);
}

void HumanPathRemoveSystem::Run() {
    if (_scene == nullptr) return;
    if (!_locSpawnEv.IsEmpty()) CancelGestures();
    if (!_battleService->IsPlayMode()) return;
    // Comes before HandleTrailStart, so a press that began a path drag does not open a swipe too.
    HandlePlayerStartEndCreatePath();
    HandleTrailStart();
    UpdateTrailDrag();
    HandleTrailDragEnd();
}

void HumanPathRemoveSystem::HandlePlayerStartEndCreatePath() {
    if (!_humanPathStartCreateEv.IsEmpty()) _isPlayerCreatePath = true;
    // The end is looked at last: when both signals are present, as in the final frame of a drag,
    // the flag ends up false.
    if (!_humanPathEndCreateEv.IsEmpty()) _isPlayerCreatePath = false;
}

void HumanPathRemoveSystem::HandleTrailStart() {
    if (!Engine::Input::PointerPressed() || _isPlayerCreatePath) return;
    // The line tests below can find a path only while its collider is on.
    SetActivePathColliders(true);
    _trailContainer->ShowTrail();
    _isDrawing = true;
    _swipeStartTime = Engine::Time::Now();
}

void HumanPathRemoveSystem::UpdateTrailDrag() {
    if (!_isDrawing) return;
    const Engine::Vec2 p =
        _camera->ScreenToWorld({Engine::Input::PointerX(), Engine::Input::PointerY(), 0.f}).XY();
    _trailContainer->UpdateTrail(p);
    _trailPoints.push_back(p);
    // Points are collected from the first frame but tested only after the minimum time. With a
    // start at 5 s and a minimum of 0.1 s, nothing is cut at 5.05 s; at 5.12 s the whole trail so
    // far is tested.
    if (Engine::Time::Now() - _swipeStartTime >= _minSwipeTime) TryRemovePathBySwipe();
}

void HumanPathRemoveSystem::HandleTrailDragEnd() {
    if (!Engine::Input::PointerReleased() || !_isDrawing) return;
    SetActivePathColliders(false);
    _trailContainer->HideTrail();
    _isDrawing = false;
    // Keeps the capacity reserved in Init for the next swipe.
    _trailPoints.clear();
}

void HumanPathRemoveSystem::TryRemovePathBySwipe() {
    const auto& physics = _scene->Physics();
    // Goes over all segments from the first one, oldest crossing first. Writing i + 1 on the left
    // keeps an empty trail from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < _trailPoints.size(); ++i) {
        const auto hit = physics.Linecast(_trailPoints[i], _trailPoints[i + 1], _pathMask);
        const Engine::SceneObject* o = _scene->Get(hit.object);
        const auto* view = o ? o->GetComponent<World::WorldPath>() : nullptr;
        if (view == nullptr) continue;
        // The hit gives a view, while the command needs an entity, so the paths are searched for
        // the one that shows this view.
        for (const Quib::QuibEnt ent : _pathFilter) {
            if (_paths.Get(ent).View.Get(*_scene) != view) continue;
            _pathRemoveCmd.Add().Set(ent);
            // One request per call at most; further crossed paths wait for a later frame of the
            // swipe.
            return;
        }
    }
}

void HumanPathRemoveSystem::SetActivePathColliders(bool isActive) {
    for (const Quib::QuibEnt ent : _pathFilter)
        if (auto* view = _paths.Get(ent).View.Get(*_scene)) view->SetActiveCollider(isActive);
}

void HumanPathRemoveSystem::CancelGestures() {
    // With no swipe open, the colliders and the trail are left as they are.
    if (_isDrawing) {
        SetActivePathColliders(false);
        _trailContainer->HideTrail();
    }
    _isDrawing = false;
    _isPlayerCreatePath = false;
    _trailPoints.clear();
}

} // namespace Game::Features::Human::Systems
