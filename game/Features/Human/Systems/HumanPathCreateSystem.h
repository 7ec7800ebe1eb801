/*
 * Declares the system that turns a drag between towers into a PathCreateCmd. The state of a drag
 * is the source entity, the handle of the snapped tower and two flags; an engaged _sourceTower is
 * what marks a drag as open. Each frame recomputes snap and blocking from the pointer, and the
 * release acts on what the last update found. Start and end signals tell HumanPathRemoveSystem
 * when to hold back.
 */
#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Physics/Layers.h"
#include "engine/Scene/ObjectHandle.h"
#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/IQuibCompGet.h"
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
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"

#include <optional>

namespace Engine {
class Camera;
class Scene;
} // namespace Engine
namespace Game {
struct ConfigBattle;
}
namespace Game::World {
class WorldPathsContainer;
class WorldTower;
} // namespace Game::World

namespace Game::Features::Human::Systems {

// Turns the player's drags from own towers into path requests.
class HumanPathCreateSystem final : public Quib::IQuibSystem,
                                    public Quib::IQuibInitSystem,
                                    public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_locSpawnEv, _pathCreateCmd, _humanPathStartCreateEv, _humanPathEndCreateEv, _towers, _towerFabs,
          _paths, _pathFilter, _ecs, _locService, _battleService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

    // The tower view at the pointer, or null.
    World::WorldTower* GetTowerUnderMouse() const;
    // True from the accepted press until release or cancel, also while the line is blocked.
    bool IsDragging() const { return _sourceTower.has_value(); }

private:
    void HandleDragStart();
    // Refreshes source, snap, blocking and preview, and cancels if the source is no longer the
    // player's.
    void UpdateDrag();
    // Restores the layers and closes the drag, whether or not a path is requested.
    void HandleDragEnd();
    // Drops an open drag: preview hidden, layers restored, the swipe side told it ended.
    void CancelDrag();

    Engine::Vec2 PointerWorld() const;
    // Can return the source as well; the caller has to tell them apart.
    World::WorldTower* MagnetTower(Engine::Vec2 at) const;
    World::WorldTower* SourceView() const;
    World::WorldTower* MagnetizedView() const;
    void SetLayer(World::WorldTower* view, int layer) const;
    // False for an entity without a tower component, so it may be asked about one that is gone.
    bool IsPlayerTower(Quib::QuibEnt tower) const;

    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalWrite<Features::Path::Commands::PathCreateCmd> _pathCreateCmd;
    Quib::IQuibSignalWrite<Features::Human::Events::HumanPathStartCreateEv> _humanPathStartCreateEv;
    Quib::IQuibSignalWrite<Features::Human::Events::HumanPathEndCreateEv> _humanPathEndCreateEv;
    Quib::IQuibCompGet<Features::Towers::Components::TowerComp> _towers;
    // Only tested for presence, when a drag starts.
    Quib::IQuibCompGet<Features::Towers::Components::TowerFabComp> _towerFabs;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    Quib::QuibEcs* _ecs = nullptr;
    LocService* _locService = nullptr;
    BattleService* _battleService = nullptr;

    const ConfigBattle* _configBattle = nullptr;
    // This and the two pointers below belong to the world and are set together in Init; a null
    // scene means none of them may be used.
    Engine::Scene* _scene = nullptr;
    const Engine::Camera* _camera = nullptr;
    World::WorldPathsContainer* _pathsContainer = nullptr;
    Engine::LayerMask _obstacleMask = 0;
    // Covers the Tower layer alone, so towers moved to TowerClickable do not block the line.
    Engine::LayerMask _towerMask = 0;
    // An entity rather than a view, so its component and owner can be checked again in every
    // frame.
    std::optional<Quib::QuibEnt> _sourceTower;
    // True only if the latest update snapped; the handle below may outlast it by a moment, until
    // its tower's layer is restored.
    bool _isPathMagnetized = false;
    // The snapped tower's object; a handle, so a tower of a cleared location reads as gone.
    Engine::ObjectHandle _towerMagnetized;
    // Computed by UpdateDrag and read at release.
    bool _isPathBlocked = false;
};

} // namespace Game::Features::Human::Systems
