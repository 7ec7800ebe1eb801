/*
 * Declares the reading side of tower effects: it consumes level events and poof commands, looks
 * the tower up and writes no signal of its own. The pools and the battle service come through
 * Fields, the configuration, world and scene through Init, so Run depends on both having happened.
 */
#pragma once

#include "framework/Ecs/IQuibCompGet.h"
#include "framework/Injection/FieldVisitor.h"
#include "framework/Pools/IQuibSignalRead.h"
#include "framework/Systems/IQuibSystem.h"
#include "game/Features/Battle/Services/BattleService.h"
#include "game/Features/Towers/Commands/TowerEffectPoofCmd.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Events/TowerLevelChangeEv.h"

namespace Engine {
class Scene;
}
namespace Game::World {
class WorldCtx;
}
namespace Game {
struct ConfigBattle;
struct ConfigEffects;
} // namespace Game

namespace Game::Features::Towers::Systems {

// Particle effects of level changes and fallen garrison units.
class TowerEffectsSystem final : public Quib::IQuibSystem,
                                 public Quib::IQuibInitSystem,
                                 public Quib::IQuibRunSystem {
public:
    void Fields(Quib::FieldVisitor& f) override {
        f(_towerLevelChangeEv, _towerEffectPoofCmd, _towers, _battleService);
    }
    void Init(Quib::IQuibSystemsInitData& initData) override;
    void Run() override;

private:
    Quib::IQuibSignalRead<Features::Towers::Events::TowerLevelChangeEv> _towerLevelChangeEv;
    Quib::IQuibSignalRead<Features::Towers::Commands::TowerEffectPoofCmd> _towerEffectPoofCmd;
    // Signals carry the tower's entity, not its view, so each effect looks the component up here.
    Quib::IQuibCompGet<Features::Towers::Components::TowerComp> _towers;
    BattleService* _battleService = nullptr;

    void HandleTowerLevelChange();
    void HandleTowerEffectPoof();

    const ConfigBattle* _configBattle = nullptr;
    const ConfigEffects* _configEffects = nullptr;
    // Stays null when the context has no world; _scene is set together with it, so testing _scene
    // covers both.
    World::WorldCtx* _world = nullptr;
    Engine::Scene* _scene = nullptr;
};

} // namespace Game::Features::Towers::Systems
