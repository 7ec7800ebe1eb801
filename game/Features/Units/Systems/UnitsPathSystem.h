#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/ObjectHandle.h"
#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Units/Commands/ResolveTowerCombatCmd.h"
#include "game/Features/Units/Commands/ResolveUnitCombatCmd.h"
#include "game/Features/Units/Commands/UnitKillCmd.h"
#include "game/Features/Units/Components/UnitComp.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Game {
struct ConfigsCtx;
struct ConfigBattle;
} // namespace Game
namespace Game::World {
class WorldCtx;
class WorldTower;
} // namespace Game::World

namespace Game::Features::Units::Systems {

// Moves units along their paths and hands meetings and arrivals to combat.
class UnitsPathSystem final : public Quib::IQuibSystem,
                              public Quib::IQuibInitSystem,
                              public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_unitKillCmd, _resolveUnitCombatCmd, _resolveTowerCombatCmd, _units, _paths, _towers, _unitFilter,
          _pathFilter, _ecs, _battleService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Units::Commands::UnitKillCmd> _unitKillCmd;
    Quib::IQuibSignalWrite<Features::Units::Commands::ResolveUnitCombatCmd> _resolveUnitCombatCmd;
    Quib::IQuibSignalWrite<Features::Units::Commands::ResolveTowerCombatCmd> _resolveTowerCombatCmd;
    Quib::IQuibCompFull<Features::Units::Components::UnitComp> _units;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::QuibFilter<Features::Units::Components::UnitComp> _unitFilter;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    Quib::QuibEcs* _ecs = nullptr;
    BattleService* _battleService = nullptr;

    // Room for a pass over every list the battle has made (a walk each), for an arrival from each list
    // units walk and a meeting on each path whose two ends send (see BattleService).
    void MakeRoom();
    std::size_t _walksRoomFor = 0;
    std::size_t _signalsRoomFor = 0;
    void MoveUnits();
    struct Walk;
    void CanMovePath(const Walk& walk);
    // The target point of units walking to the tower (its StartEndPoint), null without a view.
    const Engine::Vec2* TargetOf(Quib::QuibEnt tower);
    void PrefetchTarget(Quib::QuibEnt tower, bool startPoint) const;
    // The heads of the path's two lists fight when they meet.
    void FightOn(const Features::Path::Components::PathComp& path);
    void KillUnits();

    World::WorldCtx* _world = nullptr;
    const ConfigBattle* _configBattle = nullptr;

    struct Target {
        std::uint64_t Pass = 0; // the MoveUnits pass it was found in
        Quib::QuibEnt Tower;
        Engine::Vec2 At;
        Engine::ObjectHandle Object;             // the tower's view's object
        const World::WorldTower* View = nullptr; // on Object; null: no view this pass
    };
    std::vector<Target> _targets; // by tower id
    struct Walk {
        Features::Path::Components::UnitList* List;
        Quib::QuibEnt Tower;
        Features::Path::Components::PathComp* Path;
        bool Refresh; // a speed on the path changed: take every unit's afresh
    };
    std::vector<Walk> _walks; // this pass's lists in order, each with the tower it walks to
    // Cache hints run ahead of the walk over the same lists in the same order: what a unit's step
    // reads is asked for from the list itself some units before the step.
    enum class EAhead { Entries, Far, Near };
    struct Cursor {
        std::size_t Walk = 0;
        std::size_t Index = 0;
        Features::Path::Components::UnitList::Ring Ring; // of the list at Walk
        bool Refresh = false;                            // of the walk at Walk
    };
    Cursor _entries;
    Cursor _far;
    Cursor _near;
    template <EAhead What> void StepAhead(Cursor& c);
    // Puts the cursor at the start of the list at c.Walk or, when that is empty, of the next one that
    // is not; false past the last.
    bool Settle(Cursor& c);
    template <EAhead What> void StartAt(Cursor& c, std::size_t walk, std::size_t ahead);
    // Puts a cursor left behind by a list the walk ended early at the start of list `walk`.
    void CatchUp(std::size_t walk);
    static void Take(Features::Path::Components::UnitList::Entry& entry,
                     Features::Units::Components::UnitComp& unit, Features::Path::Components::PathComp& path);
    std::uint64_t _pass = 0;
};

} // namespace Game::Features::Units::Systems
