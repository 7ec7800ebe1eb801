#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibNfSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Projectile/Components/BulletComp.h"
#include "game/Features/Towers/Commands/TurretChangeRangeCmd.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerTurretComp.h"
#include "game/Features/Units/Components/UnitComp.h"

namespace Game::Features::Towers::Systems {

// Turrets aim and fire; range views follow levels.
class TowerTurretSystem final : public Quib::IQuibSystem,
                                public Quib::IQuibInitSystem,
                                public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_turretChangeRangeCmd, _towers, _towerTurrets, _units, _bullets, _towerTurretFilter, _unitFilter,
          _towerFilter, _ecs, _battleService);
    }
    void Init(Quib::IQuibSystemsInitData&) override {}
    void Run() override {}

private:
    Quib::IQuibNfSignalRead<Features::Towers::Commands::TurretChangeRangeCmd> _turretChangeRangeCmd;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::IQuibCompFull<Features::Towers::Components::TowerTurretComp> _towerTurrets;
    Quib::IQuibCompFull<Features::Units::Components::UnitComp> _units;
    Quib::IQuibCompFull<Features::Projectile::Components::BulletComp> _bullets;
    Quib::QuibFilter<Features::Towers::Components::TowerTurretComp> _towerTurretFilter;
    Quib::QuibFilter<Features::Units::Components::UnitComp> _unitFilter;
    Quib::QuibFilter<Features::Towers::Components::TowerComp> _towerFilter;
    Quib::QuibEcs* _ecs = nullptr;
    BattleService* _battleService = nullptr;
};

} // namespace Game::Features::Towers::Systems
