/*
 * Holds what the enemy brain carries from frame to frame: the location being played, two time
 * marks and reusable lists. Run refreshes the location and the opening mark, and EnemyAI uses the
 * public queries to choose targets before it sends path commands. SearchNearTowers and
 * IsPathBlockedByTower use the scene without a null test, so they need an Init that found a world.
 */
#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Physics/RaycastHit2D.h"
#include "engine/Scene/ObjectHandle.h"
#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Enemy/EnemyTargetOrder.h"
#include "game/Features/Enemy/Services/EnemyService.h"
#include "game/Features/Loc/Events/LocSpawnEv.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Tutorial/Services/TutorService.h"

#include <span>
#include <vector>

namespace Engine {
class Scene;
} // namespace Engine
namespace Game {
struct ConfigBattle;
struct ConfigLoc;
} // namespace Game

namespace Game::Features::Enemy::Systems {

// The enemy players' shared brain: answers and new paths.
class EnemyBrainSystem final : public Quib::IQuibSystem,
                               public Quib::IQuibInitSystem,
                               public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_locSpawnEv, _pathCreateCmd, _paths, _towers, _towerFabs, _towerFilter, _pathFilter, _enemyService,
          _battleService, _tutorService, _locService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

    // The towers `tower` may aim at, in the order it tries them.
    std::span<const Quib::QuibEnt> SearchNearTowers(Quib::QuibEnt tower, float tolerance);
    bool IsAlreadyAttacking(Quib::QuibEnt from, Quib::QuibEnt target) const;
    // True when the line from a to b meets a tower, clickable tower or obstacle layer on an object
    // other than the two given ones.
    bool IsPathBlockedByTower(Engine::Vec2 a, Engine::Vec2 b, Engine::ObjectHandle colliderA,
                              Engine::ObjectHandle colliderB);

    // Both marks are moments on the Engine::Time clock, not remaining durations.
    float TimerStartLoc() const { return _timerStartLoc; }
    float TimerSpawnPath() const { return _timerSpawnPath; }

private:
    // Takes the current location's config and arms the opening delay; Run starts the clock later,
    // in play mode.
    void UpdateStartLoc();
    void EnemyAI();
    void CreatePath(Quib::QuibEnt from, Quib::QuibEnt to);

    Quib::IQuibSignalRead<Features::Loc::Events::LocSpawnEv> _locSpawnEv;
    Quib::IQuibSignalWrite<Features::Path::Commands::PathCreateCmd> _pathCreateCmd;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Towers::Components::TowerFabComp> _towerFabs;
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towerFilter;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    EnemyService* _enemyService = nullptr;
    BattleService* _battleService = nullptr;
    TutorService* _tutorService = nullptr;
    LocService* _locService = nullptr;

    const ConfigBattle* _configBattle = nullptr;
    Engine::Scene* _scene = nullptr;
    // Not owned; replaced whenever Run sees a location spawn.
    const ConfigLoc* _currentGameLoc = nullptr;
    // Set by UpdateStartLoc and cleared by the first play frame, so the opening delay is started
    // once per location.
    bool _isStartLoc = false;
    float _timerStartLoc = 0.f;
    // Earliest moment for the next unprompted path; answers to incoming paths ignore it.
    float _timerSpawnPath = 0.f;

    // Scratch, kept so that a frame allocates nothing once they have grown.
    std::vector<EnemyTargetOrder::Candidate> _candidates;
    std::vector<EnemyTargetOrder::Candidate> _near;
    std::vector<EnemyTargetOrder::Candidate> _rest;
    std::vector<Quib::QuibEnt> _ordered;
    // Refilled by each line test, so its hits belong to the latest one.
    std::vector<Engine::RaycastHit2D> _hits;
};

} // namespace Game::Features::Enemy::Systems
