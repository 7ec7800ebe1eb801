#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Units/Commands/ResolveUnitCombatCmd.h"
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
} // namespace Game::World

namespace Game::Features::Path::Systems {

// Destroys retired paths once empty; their units still fight.
class PathCacheRemoveSystem final : public Quib::IQuibSystem,
                                    public Quib::IQuibInitSystem,
                                    public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_resolveUnitCombatCmd, _paths, _units, _pathToBeRemovedTagFilter, _pathFilter, _ecs,
          _battleService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalWrite<Features::Units::Commands::ResolveUnitCombatCmd> _resolveUnitCombatCmd;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::IQuibCompFull<Features::Units::Components::UnitComp> _units;
    Quib::QuibFilter<Features::Path::Components::PathToBeRemovedTag> _pathToBeRemovedTagFilter;
    Quib::QuibFilter<Features::Path::Components::PathComp> _pathFilter;
    Quib::QuibEcs* _ecs = nullptr;
    BattleService* _battleService = nullptr;

    void RemovePaths();
    void UnitsFightOnHiddenPath();
    void TryPair(const Features::Path::Components::UnitListRef& sideA,
                 const Features::Path::Components::UnitListRef& sideB);

    World::WorldCtx* _world = nullptr;

    // Every path under the pair of towers it joins (either way round), in filter order within a
    // pair: a retired path finds the paths beside it without a walk of all paths. Built in a frame
    // in which a path is retired, again only once the paths changed (see _joinedStamp); it keeps its
    // capacity.
    struct JoinedPath {
        Quib::QuibEnt Low, High; // the towers, ordered
        int Order = 0;           // position in the path filter
        Quib::QuibEnt Path;
        friend bool operator<(const JoinedPath& a, const JoinedPath& b) {
            if (a.Low != b.Low) return a.Low < b.Low;
            if (a.High != b.High) return a.High < b.High;
            return a.Order < b.Order;
        }
    };
    std::vector<JoinedPath> _joined;
    // The path filter's members stamp _joined was built at; an empty _joined fits the stamp of a filter
    // that never had a member.
    std::uint64_t _joinedStamp = 0;
    // Lists made when room was last made for the paths, retired ones too: a path holds two.
    std::size_t _roomFor = 0;
};

} // namespace Game::Features::Path::Systems
