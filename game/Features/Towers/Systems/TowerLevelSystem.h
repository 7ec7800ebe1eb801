/*
 * Declares the system that derives tower levels from unit counts. Run reads the count events,
 * rewrites the level in the tower component, then writes the level event and the turret command.
 * The level rule is a static function, so it can be called without a system.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/IQuibCompGet.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalWrite.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Towers/Commands/TurretChangeRangeCmd.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerTurretComp.h"
#include "game/Features/Towers/Events/TowerLevelChangeEv.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"

#include <span>

namespace Game {
struct ConfigsCtx;
struct ConfigBattle;
} // namespace Game
namespace Game::World {
class WorldCtx;
} // namespace Game::World

namespace Game::Features::Towers::Systems {

// A tower's level follows its garrison.
class TowerLevelSystem final : public Quib::IQuibSystem,
                               public Quib::IQuibInitSystem,
                               public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_towerUnitsCountChangedEv, _towerLevelChangeEv, _turretChangeRangeCmd, _towers, _towerTurrets);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;
    // Level of a garrison against the thresholds: the highest level is reached at the next-to-last entry.
    static int CalculateLevel(std::span<const int> thresholds, int count);

private:
    Quib::IQuibSignalRead<Features::Towers::Events::TowerUnitsCountChangedEv> _towerUnitsCountChangedEv;
    Quib::IQuibSignalWrite<Features::Towers::Events::TowerLevelChangeEv> _towerLevelChangeEv;
    Quib::IQuibNfSignalWrite<Features::Towers::Commands::TurretChangeRangeCmd> _turretChangeRangeCmd;
    // Run writes the new level straight into this component, and compares against it to drop
    // events that change nothing.
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    // Asked just whether an entity is a turret; the turret's own data is not read here.
    Quib::IQuibCompGet<Features::Towers::Components::TowerTurretComp> _towerTurrets;

    // Points into the configs of the init context, which must outlive this system. Run
    // dereferences it unchecked, so Init has to come first.
    const ConfigBattle* _configBattle = nullptr;
};

} // namespace Game::Features::Towers::Systems
