/*
 * Turns a frame's duel and arrival commands into kills, captures and garrison changes. Run first
 * reserves room, then settles the duels and only then the arrivals, so a unit that fell in a duel
 * is skipped when its arrival comes up. Guaranteed kills are used up before strengths and random
 * draws decide. Results go into the components at once, so a later arrival at the same tower meets
 * the owner and count the earlier one left.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Loc/Services/LocService.h"
#include "game/Features/Path/Commands/PathFromTowerRemoveCmd.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Commands/TowerEffectPoofCmd.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Towers/Events/TowerOwnerChangedEv.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Units/Commands/ResolveTowerCombatCmd.h"
#include "game/Features/Units/Commands/ResolveUnitCombatCmd.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/Features/Units/Events/UnitToTowerResolveEv.h"
#include "game/Features/Units/Events/UnitToUnitResolveEv.h"
#include "game/Features/Upgrades/Services/UnitsService.h"

#include <cstddef>
#include <utility>

namespace Game {
struct ConfigsCtx;
struct ConfigBattle;
} // namespace Game
namespace Game::World {
class WorldCtx;
} // namespace Game::World

namespace Game::Features::Units::Systems {

// Decides duels and fights at towers.
class UnitResolveCombatSystem final : public Quib::IQuibSystem,
                                      public Quib::IQuibInitSystem,
                                      public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_resolveUnitCombatCmd, _resolveTowerCombatCmd, _towerOwnerChangedEv, _pathFromTowerRemoveCmd,
          _unitToUnitResolveEv, _unitToTowerResolveEv, _towerUnitsCountChangedEv, _towerEffectPoofCmd, _units,
          _towers, _towerFabs, _paths, _ecs, _unitsService, _locService, _battleService);
    }
    // Throws without a world or with fewer than three tower thresholds, because the fight at a
    // tower reads thresholds[2] unchecked.
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;
    // Duel rounds at a tower after which both sides fall.
    static constexpr int MaxGarrisonRounds = 1000;

    UnitResolveCombatSystem() = default;
    explicit UnitResolveCombatSystem(int maxGarrisonRounds) : _maxGarrisonRounds(maxGarrisonRounds) {}

    // Chance of the first side to survive.
    float CalculateSurvivalChance(int str1, int str2) const;
    // (survivedA, survivedB), never both; draws three values.
    std::pair<bool, bool> ResolveCombatChance(int strA, int strB) const;
    // Hard surely beats Easy with 0 or 1 kills behind it, but Middle only with 0; Middle surely
    // beats Easy with 0. After one kill, a Hard unit must therefore draw against a Middle one.
    static bool GetGuaranteedKills(EUnitType attacker, EUnitType defender, int currentKills);
    // The allowance at a tower, whatever the garrison's type: earlier kills are subtracted, so a
    // Hard unit with one kill has 2 - 1 = 1 left.
    static int GetGuaranteedKills(EUnitType type);

private:
    Quib::IQuibSignalRead<Features::Units::Commands::ResolveUnitCombatCmd> _resolveUnitCombatCmd;
    Quib::IQuibSignalRead<Features::Units::Commands::ResolveTowerCombatCmd> _resolveTowerCombatCmd;
    Quib::IQuibSignalWrite<Features::Towers::Events::TowerOwnerChangedEv> _towerOwnerChangedEv;
    // Written when a fight takes the tower, not when a unit walks into an empty neutral one.
    Quib::IQuibSignalWrite<Features::Path::Commands::PathFromTowerRemoveCmd> _pathFromTowerRemoveCmd;
    Quib::IQuibSignalWrite<Features::Units::Events::UnitToUnitResolveEv> _unitToUnitResolveEv;
    Quib::IQuibSignalWrite<Features::Units::Events::UnitToTowerResolveEv> _unitToTowerResolveEv;
    Quib::IQuibSignalWrite<Features::Towers::Events::TowerUnitsCountChangedEv> _towerUnitsCountChangedEv;
    Quib::IQuibSignalWrite<Features::Towers::Commands::TowerEffectPoofCmd> _towerEffectPoofCmd;
    Quib::IQuibCompFull<Features::Units::Components::UnitComp> _units;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Towers::Components::TowerFabComp> _towerFabs;
    Quib::IQuibCompFull<Features::Path::Components::PathComp> _paths;
    Quib::QuibEcs* _ecs = nullptr;
    UnitsService* _unitsService = nullptr;
    LocService* _locService = nullptr;
    BattleService* _battleService = nullptr;

    // An id that is neither player nor enemy counts as strength 0; two zero strengths give each
    // side a chance of 0.5.
    int UnitStrength(int playerId, EUnitType type) const;
    int GarrisonStrength(const Features::Towers::Components::TowerComp& tower) const;
    // Starts the view's death animation before destroying the entity, since the view is reached
    // through the unit's component.
    void DestroyUnit(Quib::QuibEnt unit, Features::Path::Components::UnitList& list);
    void ResolveUnitCombat(Quib::QuibEnt a, Quib::QuibEnt b,
                           const Features::Path::Components::UnitListRef& listA,
                           const Features::Path::Components::UnitListRef& listB);
    // The count becomes 1, standing for the arriving unit, whose own entity is then destroyed.
    void Capture(Quib::QuibEnt towerEnt, Features::Towers::Components::TowerComp& tower, int newOwner);
    // The arriving unit is used up whatever the outcome. If it and the last defender fall
    // together, the tower keeps its owner at count 0 until the next hostile arrival captures it.
    void ResolveUnitVsTower(Quib::QuibEnt unit, Quib::QuibEnt tower);
    void PrefetchArrivals();

    World::WorldCtx* _world = nullptr;
    const ConfigBattle* _configBattle = nullptr;
    // Counts only rounds that both sides survive; with 1, the first such round already costs both
    // a unit.
    int _maxGarrisonRounds = MaxGarrisonRounds;
    // The most entities the battle has held: room for their death fades follows it.
    int _fadesRoomFor = 0;
    void ReserveDeathFades();
    // Room for what the fights and duels of a frame write, from the lists the battle has made.
    std::size_t _signalsRoomFor = 0;
    // For example, 8 lists, 5 towers and Hard units give 8 + 5 = 13 count changes, 8 * (2 + 1) =
    // 24 poofs and 8 / 2 = 4 duel events.
    void ReserveSignals();
};

} // namespace Game::Features::Units::Systems
