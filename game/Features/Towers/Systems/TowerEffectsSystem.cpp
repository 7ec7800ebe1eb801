/*
 * Turns two kinds of signal into particle effects at a tower's view. Init stores the configuration
 * and, where there is a world, the world and its scene. Run then handles level changes before
 * poofs, and does neither without a scene or outside play mode. A signal whose tower or view is
 * gone is skipped, and the rest go on.
 */
#include "game/Features/Towers/Systems/TowerEffectsSystem.h"

#include "engine/Random.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldTower.h"

namespace Game::Features::Towers::Systems {

namespace {
// Half extents of the area around a tower's start point where a poof may appear.
constexpr float PoofSpreadX = 0.65f;
constexpr float PoofSpreadY = 0.35f;
} // namespace

void TowerEffectsSystem::Init(Quib::IQuibSystemsInitData& initData) {
    const auto& ctx = dynamic_cast<const ICtxForSystems&>(initData);
    _configBattle = &ctx.Configs().Battle;
    _configEffects = &ctx.Configs().Effects;
    if (auto* world = ctx.World()) {
        _world = world;
        _scene = &world->Scene();
    }
}

void TowerEffectsSystem::Run() {
    if (_scene == nullptr || !_battleService->IsPlayMode()) return;
    HandleTowerLevelChange();
    HandleTowerEffectPoof();
}

void TowerEffectsSystem::HandleTowerLevelChange() {
    for (const auto& ev : _towerLevelChangeEv) {
        const auto* tpl = ev.IsTowerUp ? _configEffects->UpTowerPS : _configEffects->DownTowerPS;
        // The template may be absent from the configuration, and the tower may have no component
        // by the time the event is read, so both are tested before Get.
        if (tpl == nullptr || !_towers.Has(ev.Tower)) continue;
        const auto* view = _towers.Get(ev.Tower).View.Get(*_scene);
        if (view == nullptr) continue;
        _world->PlayEffect(*tpl, view->Object().Position());
    }
}

void TowerEffectsSystem::HandleTowerEffectPoof() {
    for (const auto& cmd : _towerEffectPoofCmd) {
        if (!_towers.Has(cmd.Tower)) continue;
        const auto* view = _towers.Get(cmd.Tower).View.Get(*_scene);
        if (view == nullptr) continue;
        const Engine::Vec2 at = view->StartEndPointPosition();
        // Drawn for every poof, in this order, whatever the template: the battle's draws stay put.
        const float dx = Engine::Random::Range(-PoofSpreadX, PoofSpreadX);
        const float dy = Engine::Random::Range(-PoofSpreadY, PoofSpreadY);
        if (_configEffects->PoofTowerPS == nullptr) continue;
        // The start point is two-dimensional, so depth is set to 0 here, whereas a level effect
        // takes the view object's own position.
        _world->PlayEffect(*_configEffects->PoofTowerPS, {at.x + dx, at.y + dy, 0.f});
    }
}

} // namespace Game::Features::Towers::Systems
