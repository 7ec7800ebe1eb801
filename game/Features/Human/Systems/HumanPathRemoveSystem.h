/*
 * Declares the system that turns a swipe into a PathRemoveCmd. Two flags steer it: _isDrawing
 * marks an open swipe, and _isPlayerCreatePath follows the drag signals and blocks a new one. The
 * points gathered while drawing are the whole input of the crossing test and are dropped when the
 * swipe ends or is cancelled.
 */
#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Physics/Layers.h"
#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Human/Events/HumanPathEndCreateEv.h"
#include "game/Features/Human/Events/HumanPathStartCreateEv.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Path/Commands/PathRemoveCmd.h"
#include "game/Features/Path/Components/PathComp.h"

#include <vector>

namespace Engine {
class Camera;
class Scene;
} // namespace Engine
namespace Game::World {
class WorldTrailContainer;
}

namespace Game::Features::Human::Systems {

// Turns the player's swipes across paths into cut requests.
class HumanPathRemoveSystem final : public Quib::IQuibSystem,
                                    public Quib::IQuibInitSystem,
                                    public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_pathRemoveCmd, _humanPathStartCreateEv, _humanPathEndCreateEv, _locSpawnEv, _paths, _pathFilter,
          _ecs, _battleService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

    bool IsDrawing() const { return _isDrawing; }
    bool IsPlayerCreatePath() const { return _isPlayerCreatePath; }
    // Zero whenever no swipe is open.
    std::size_t TrailPointsCount() const { return _trailPoints.size(); }

private:
    void HandlePlayerStartEndCreatePath();
    void HandleTrailStart();
    // Adds one point per frame, even if the pointer has not moved.
    void UpdateTrailDrag();
    void HandleTrailDragEnd();
    void TryRemovePathBySwipe();
    // Reaches the paths that exist at the time of the call and skips those without a view.
    void SetActivePathColliders(bool isActive);
    // Drops an open swipe and the drag flag: nothing of it carries into the next battle.
    void CancelGestures();

    Quib::IQuibSignalWrite<Features::Path::Commands::PathRemoveCmd> _pathRemoveCmd;
    // Present in every frame of a path drag, unlike the end signal below, which marks its close.
    Quib::IQuibSignalRead<Features::Human::Events::HumanPathStartCreateEv> _humanPathStartCreateEv;
    Quib::IQuibSignalRead<Features::Human::Events::HumanPathEndCreateEv> _humanPathEndCreateEv;
    // Read to cancel a gesture left open when a location is spawned.
    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    Quib::QuibEcs* _ecs = nullptr;
    BattleService* _battleService = nullptr;

    // Null when there is no world; the camera and trail container are set together with it and
    // belong to the world.
    Engine::Scene* _scene = nullptr;
    const Engine::Camera* _camera = nullptr;
    World::WorldTrailContainer* _trailContainer = nullptr;
    // Limits the swipe's line tests to the Path layer.
    Engine::LayerMask _pathMask = 0;
    bool _isDrawing = false;
    // Read only when a swipe would start; it does not stop one that is already open.
    bool _isPlayerCreatePath = false;
    // World positions in the order they were drawn; neighbours form the segments to test.
    std::vector<Engine::Vec2> _trailPoints;
    // In the unit of Engine::Time::Now; it keeps a short tap from cutting a path.
    float _minSwipeTime = 0.1f;
    float _swipeStartTime = 0.f;
};

} // namespace Game::Features::Human::Systems
