#pragma once

#include "engine/Math/Vec2.h"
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

#include <optional>

namespace Game::World {
class WorldCtx;
}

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
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

    // The nearest foreign producing tower in the turret's range, the fallback target.
    std::optional<Quib::QuibEnt> AttackTower(Quib::QuibEnt turret);
    float Timer() const { return _timer; }

private:
    void UpdateRange();
    void Attack();
    // Range of the turret at its level; none when the tables do not reach that level.
    static std::optional<float> RangeOf(const Components::TowerComp& tower,
                                        const Components::TowerTurretComp& turret);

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

    World::WorldCtx* _world = nullptr;
    Engine::Vec2 _tmpVector2Turret;
    float _timer = 0.f; // no turret of any owner fires before this game time
};

} // namespace Game::Features::Towers::Systems
