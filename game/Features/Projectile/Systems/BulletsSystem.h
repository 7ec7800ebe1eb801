/*
 * Declares bullet handling as one init step and a repeated run step, with results leaving as unit
 * kill commands and tower garrison notices. Bullets, units and towers are reached through
 * component pools, while the battle configuration and the scene are held as raw pointers.
 */
#pragma once

#include "framework/Ecs/IQuibCompFull.h"
#include "framework/Ecs/QuibEcs.h"
#include "framework/Ecs/QuibFilter.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalWrite.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Projectile/Components/BulletComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Events/TowerUnitsCountChangedEv.h"
#include "game/Features/Units/Commands/UnitKillCmd.h"
#include "game/Features/Units/Components/UnitComp.h"

namespace Engine {
class Scene;
}
namespace Game {
struct ConfigBattle;
}

namespace Game::Features::Projectile::Systems {

// Moves bullets and applies their hits.
class BulletsSystem final : public Quib::IQuibSystem,
                            public Quib::IQuibInitSystem,
                            public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        // A new pool or filter must be added to this list as well as declared, because the visitor
        // sees just what is passed to it. The two pointers at the end of the class are left out
        // and start as null.
        f(_unitKillCmd, _towerUnitsCountChangedEv, _units, _bullets, _towers, _bulletFilter, _ecs);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalWrite<Features::Units::Commands::UnitKillCmd> _unitKillCmd;
    Quib::IQuibSignalWrite<Features::Towers::Events::TowerUnitsCountChangedEv> _towerUnitsCountChangedEv;
    Quib::IQuibCompFull<Features::Units::Components::UnitComp> _units;
    Quib::IQuibCompFull<Features::Projectile::Components::BulletComp> _bullets;
    Quib::IQuibCompFull<Features::Towers::Components::TowerComp> _towers;
    Quib::QuibFilter<Features::Projectile::Components::BulletComp> _bulletFilter;
    Quib::QuibEcs* _ecs = nullptr;

    void BulletMovement();
    void DestroyBullet(Quib::QuibEnt bullet);

    const ConfigBattle* _configBattle = nullptr;
    Engine::Scene* _scene = nullptr;
};

} // namespace Game::Features::Projectile::Systems
