/*
 * Scales the range views of turrets and lets turrets shoot at foreign units, or at foreign towers
 * when no unit is near enough. Run first consumes the range commands, then, in play mode, looks
 * for a target for each turret until the shared timer stops the pass. Both halves take the range
 * from the same lookup, so the drawn circle and the real reach agree. A shot creates a bullet view
 * and a bullet entity; no damage is dealt here.
 */
#include "game/Features/Towers/Systems/TowerTurretSystem.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/World/WorldBullet.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

namespace Game::Features::Towers::Systems {

void TowerTurretSystem::Init(Quib::IQuibSystemsInitData& initData) {
    _world = dynamic_cast<const ICtxForSystems&>(initData).World();
}

void TowerTurretSystem::Run() {
    // Without a world there are no views to scale or measure from, and the later methods
    // dereference the pointer unchecked.
    if (_world == nullptr) return;
    UpdateRange();
    // Range views are refreshed outside play mode too; shooting alone waits for it.
    if (_battleService->IsPlayMode()) Attack();
}

std::optional<float> TowerTurretSystem::RangeOf(const Components::TowerComp& tower,
                                                const Components::TowerTurretComp& turret) {
    // The level is the index: a table of three ranges serves levels 0 to 2, and level 3 yields no
    // range, so the turret neither scales its view nor fires.
    if (tower.Level < 0 || static_cast<std::size_t>(tower.Level) >= turret.LvlToAttackRange.size()) return {};
    return turret.LvlToAttackRange[static_cast<std::size_t>(tower.Level)];
}

void TowerTurretSystem::UpdateRange() {
    for (const auto& cmd : _turretChangeRangeCmd) {
        // A respawn between the writing frame and this one leaves the command naming a gone turret.
        if (!_towers.Has(cmd.Turret) || !_towerTurrets.Has(cmd.Turret)) continue;
        const auto& turret = _towerTurrets.Get(cmd.Turret);
        const auto range = RangeOf(_towers.Get(cmd.Turret), turret);
        auto* rangeView = _world->Scene().Get(turret.AttackRangePrefab);
        if (!range || rangeView == nullptr) continue;
        // The range is a radius and the scale a diameter: a range of 3 gives a scale of 6 by 6.
        rangeView->SetLocalScale({2.f * *range, 2.f * *range, 1.f});
    }
}

void TowerTurretSystem::Attack() {
    const float now = Engine::Time::Now();
    const auto& scene = _world->Scene();
    for (const Quib::QuibEnt turretEnt : _towerTurretFilter) {
        // Tested per turret, since a shot moves the timer within the loop. Firing at 10 with a
        // cooldown of 1.5 sets it to 11.5, which ends this pass and blocks later ones up to and
        // including 11.5.
        if (now <= _timer) return;
        if (!_towers.Has(turretEnt)) continue;
        const auto& tower = _towers.Get(turretEnt);
        const auto& turret = _towerTurrets.Get(turretEnt);
        const auto* view = tower.View.Get(scene);
        const auto range = RangeOf(tower, turret);
        if (view == nullptr || !range) continue;
        _tmpVector2Turret = view->Position();

        std::optional<Quib::QuibEnt> target;
        float best = 0.f;
        for (const Quib::QuibEnt unitEnt : _unitFilter) {
            const auto& unit = _units.Get(unitEnt);
            if (unit.PlayerId == tower.PlayerId) continue;
            const auto* unitView = unit.View.Get(scene);
            if (unitView == nullptr) continue;
            const float d = Engine::Vec2::Distance(unitView->Position(), _tmpVector2Turret);
            // A unit exactly at the range still counts. The best distance means nothing until a
            // target is set, and on a tie the unit found first stays.
            if (d > *range || (target && d >= best)) continue;
            target = unitEnt;
            best = d;
        }
        // Towers are considered only when no foreign unit is in range, however near the tower is.
        if (!target) target = AttackTower(turretEnt);
        if (!target) continue;

        // The cooldown table may be shorter than the range table. The level is known not to be
        // negative here, because a range was found for it.
        if (static_cast<std::size_t>(tower.Level) < turret.AttackCooldownPerLvl.size())
            _timer = now + turret.AttackCooldownPerLvl[static_cast<std::size_t>(tower.Level)];
        else
            _timer = now;
        if (turret.BulletPrefab == nullptr) continue;
        auto& bulletView = _world->SpawnBullet(*turret.BulletPrefab, _tmpVector2Turret);
        auto& bullet = _bullets.Add(_ecs->CreateEnt());
        bullet.View = Engine::ComponentRef<World::WorldBullet>(bulletView);
        // The target is kept as an entity, not as a position.
        bullet.ToTarget = *target;
    }
}

std::optional<Quib::QuibEnt> TowerTurretSystem::AttackTower(Quib::QuibEnt turretEnt) {
    const auto& scene = _world->Scene();
    const auto& turretTower = _towers.Get(turretEnt);
    const auto* view = turretTower.View.Get(scene);
    const auto range = RangeOf(turretTower, _towerTurrets.Get(turretEnt));
    if (view == nullptr || !range) return {};
    const Engine::Vec2 p = view->Position();

    std::optional<Quib::QuibEnt> target;
    float best = 0.f;
    for (const Quib::QuibEnt towerEnt : _towerFilter) {
        // Turrets do not shoot at other turrets. This also rules out the asking turret itself.
        if (_towerTurrets.Has(towerEnt)) continue;
        const auto& tower = _towers.Get(towerEnt);
        if (tower.PlayerId == turretTower.PlayerId) continue;
        const auto* towerView = tower.View.Get(scene);
        if (towerView == nullptr) continue;
        const float d = Engine::Vec2::Distance(towerView->Position(), p);
        if (d > *range || (target && d >= best)) continue;
        target = towerEnt;
        best = d;
    }
    return target;
}

} // namespace Game::Features::Towers::Systems
