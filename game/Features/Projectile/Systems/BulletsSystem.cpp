/*
 * Moves bullets towards the current position of their target, a unit or a tower, and applies the
 * hit on arrival: a unit gets a kill command, while a tower loses one of its units and a count
 * event is written. A bullet whose target or view is gone is destroyed without a hit. Init has to
 * run first, since it supplies the config and the scene; without a scene Run does nothing.
 */
#include "game/Features/Projectile/Systems/BulletsSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/World/WorldBullet.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <algorithm>

namespace Game::Features::Projectile::Systems {

namespace {

// The units' stepping rule: stay when there, land on the target when the step reaches it.
Engine::Vec2 StepTowards(Engine::Vec2 from, Engine::Vec2 to, float step) {
    const Engine::Vec2 d = to - from;
    // A zero vector has no direction to normalise, so this case is settled first.
    if (d.x == 0.f && d.y == 0.f) return from;
    // From (0, 0) to (3, 4) a step of 5 lands exactly, as 25 <= 25; a step of 2 reaches (1.2,
    // 1.6). A negative step could pass once squared, hence the sign test.
    if (step >= 0.f && d.LengthSquared() <= step * step) return to;
    return from + d.Normalized() * step;
}

// Squared distance below which a bullet is on its target.
constexpr float HitDistanceSquared = 1e-10f;

} // namespace

void BulletsSystem::Init(Quib::IQuibSystemsInitData& initData) {
    const auto& ctx = dynamic_cast<const ICtxForSystems&>(initData);
    _configBattle = &ctx.Configs().Battle;
    if (auto* world = ctx.World()) _scene = &world->Scene();
}

void BulletsSystem::Run() {
    if (_scene != nullptr) BulletMovement();
}

void BulletsSystem::BulletMovement() {
    const float step = _configBattle->TowerBulletSpeed * Engine::Time::Delta();
    for (const Quib::QuibEnt bulletEnt : _bulletFilter) {
        const auto& bullet = _bullets.Get(bulletEnt);
        // Copied, because it is still needed after DestroyBullet has destroyed the entity that
        // holds the component.
        const Quib::QuibEnt targetEnt = bullet.ToTarget;
        const bool isUnit = _units.Has(targetEnt);
        if (!isUnit && !_towers.Has(targetEnt)) {
            DestroyBullet(bulletEnt);
            return;
        }
        auto* view = bullet.View.Get(*_scene);
        const Engine::SceneObject* targetObject = nullptr;
        if (isUnit) {
            if (auto* unitView = _units.Get(targetEnt).View.Get(*_scene)) targetObject = &unitView->Object();
        } else if (auto* towerView = _towers.Get(targetEnt).View.Get(*_scene)) {
            targetObject = &towerView->Object();
        }
        if (view == nullptr || targetObject == nullptr) {
            DestroyBullet(bulletEnt);
            return;
        }

        const Engine::Vec2 t = targetObject->Position().XY();
        const Engine::Vec2 p = StepTowards(view->Position(), t, step);
        view->SetPosition(p);
        view->RotateToTarget(t);

        // In the plane only, like every other distance of the battle.
        if ((p - t).LengthSquared() >= HitDistanceSquared) continue;
        DestroyBullet(bulletEnt);
        if (isUnit) {
            _unitKillCmd.Add().Set(targetEnt);
        } else {
            auto& tower = _towers.Get(targetEnt);
            // An already empty tower stays at 0 rather than going negative.
            tower.UnitsCount = std::max(0, tower.UnitsCount - 1);
            _towerUnitsCountChangedEv.Add().Set(targetEnt);
        }
    }
}

void BulletsSystem::DestroyBullet(Quib::QuibEnt bullet) {
    // The view has to be read before DestroyEnt, which takes the component with it.
    _scene->Destroy(_bullets.Get(bullet).View.Object());
    _ecs->DestroyEnt(bullet);
}

} // namespace Game::Features::Projectile::Systems
