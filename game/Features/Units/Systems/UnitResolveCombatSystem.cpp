#include "game/Features/Units/Systems/UnitResolveCombatSystem.h"

#include "engine/LogStream.h"
#include "engine/Random.h"
#include "engine/Render/ClipPlayer.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Error.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/ICtxForSystems.h"
#include "game/Helpers/PlayerHelper.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldUnit.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Features::Units::Systems {

using Path::Components::UnitList;
using Path::Components::UnitListRef;
using Towers::Components::TowerComp;
using Units::Components::UnitComp;

namespace {

// A duel line fits; a longer one is cut rather than allocated for.
template <class... Args> void LogLine(fmt::format_string<Args...> format, Args&&... args) {
    char buffer[160];
    const auto result = fmt::format_to_n(buffer, sizeof buffer, format, std::forward<Args>(args)...);
    Engine::LogStream::Write(Engine::ELogType::Log,
                             std::string_view(buffer, std::min(result.size, sizeof buffer)));
}

} // namespace

void UnitResolveCombatSystem::Init(Quib::IQuibSystemsInitData& initData) {
    auto& ctx = dynamic_cast<ICtxForSystems&>(initData);
    _world = ctx.World();
    _configBattle = &ctx.Configs().Battle;
    if (!_world) throw Quib::Error("UnitResolveCombatSystem needs the world context");
    if (_configBattle->TowerLvlToMaxUnitsCount.size() < 3)
        throw Quib::Error("TowerLvlToMaxUnitsCount needs at least three entries");
}

// About one in ten of a battle's units fades out at once where it fights hardest: room for that many
// fades is made when the battle reaches a new high of entities (a frame that makes new ones anyway),
// not in the frames in which that many fall.
void UnitResolveCombatSystem::ReserveDeathFades() {
    const int alive = _ecs->AliveCount();
    if (alive <= _fadesRoomFor) return;
    _fadesRoomFor = alive;
    _world->Scene().Tweens().Reserve<Engine::ClipPlayer, float>(static_cast<std::size_t>(alive / 10));
}

// An arrival (one a list units walk, at most) is a fight at a tower. It writes one count change, at
// most one fight event, capture and path drop (with its owner change), and a poof a garrison unit it
// kills: the unit's guaranteed kills and one more; units are of the types of the location's towers.
// The towers that grow without a path change their counts in the same frames. A meeting (one a path
// whose two ends send) is a duel.
void UnitResolveCombatSystem::ReserveSignals() {
    const std::size_t sending = _battleService->UnitListsWithRoom();
    if (sending <= _signalsRoomFor) return;
    _signalsRoomFor = sending;
    const ConfigLoc& loc = _locService->GetCurrentLocConfig();
    int kills = 0;
    for (const TowerLocDesc& tower : loc.Towers)
        kills = std::max(kills, GetGuaranteedKills(tower.UnitType));
    const auto fights = static_cast<std::int32_t>(sending);
    _towerUnitsCountChangedEv.Reserve(fights + static_cast<std::int32_t>(loc.Towers.size()));
    _unitToTowerResolveEv.Reserve(fights);
    _pathFromTowerRemoveCmd.Reserve(fights);
    _towerOwnerChangedEv.Reserve(fights);
    _towerEffectPoofCmd.Reserve(fights * (kills + 1));
    _unitToUnitResolveEv.Reserve(fights / 2);
}

void UnitResolveCombatSystem::Run() {
    ReserveDeathFades();
    ReserveSignals();
    for (auto& cmd : _resolveUnitCombatCmd)
        ResolveUnitCombat(cmd.UnitA, cmd.UnitB, cmd.PathA, cmd.PathB);
    PrefetchArrivals();
    for (auto& cmd : _resolveTowerCombatCmd)
        ResolveUnitVsTower(cmd.Unit, cmd.Tower);
}

// Arrivals lie far apart across the battle: their units, the units' view objects and those objects'
// components are asked for in passes over all of them before the first is resolved, so that their
// misses overlap instead of coming one after another.
void UnitResolveCombatSystem::PrefetchArrivals() {
    for (const auto& cmd : _resolveTowerCombatCmd)
        _units.PrefetchComp(cmd.Unit);
    const Engine::Scene& scene = _world->Scene();
    for (const auto& cmd : _resolveTowerCombatCmd)
        if (const UnitComp* unit = _units.Find(cmd.Unit)) scene.PrefetchObject(unit->View.Object());
    for (const auto& cmd : _resolveTowerCombatCmd)
        if (const UnitComp* unit = _units.Find(cmd.Unit)) scene.PrefetchComponents(unit->View.Object());
}

float UnitResolveCombatSystem::CalculateSurvivalChance(int str1, int str2) const {
    // Negative strengths would make the share meaningless (or divide by zero); they count as none.
    const float s1 = static_cast<float>(std::max(str1, 0));
    const float s2 = static_cast<float>(std::max(str2, 0));
    if (s1 + s2 == 0.f) return 0.5f;
    const float c =
        (s1 / (s1 + s2) - _configBattle->UnitSurvivalChanceSub) * _configBattle->UnitSurvivalChanceMult;
    return std::clamp(c, 0.01f, 0.99f);
}

std::pair<bool, bool> UnitResolveCombatSystem::ResolveCombatChance(int strA, int strB) const {
    const float cA = CalculateSurvivalChance(strA, strB);
    const float cB = CalculateSurvivalChance(strB, strA);
    const float r1 = Engine::Random::Value();
    const float r2 = Engine::Random::Value();
    bool survivedA = cA > r1;
    bool survivedB = cB > r2;
    const float r3 = Engine::Random::Value();
    LogLine("RndValue {} / ChanceA {} / ChanceB {}", r3, cA, cB);
    if (survivedA == survivedB) survivedA = survivedB = false;
    return {survivedA, survivedB};
}

bool UnitResolveCombatSystem::GetGuaranteedKills(EUnitType attacker, EUnitType defender, int currentKills) {
    if (attacker == EUnitType::Hard && defender == EUnitType::Easy) return currentKills <= 1;
    if (attacker == EUnitType::Hard && defender == EUnitType::Middle) return currentKills == 0;
    if (attacker == EUnitType::Middle && defender == EUnitType::Easy) return currentKills == 0;
    return false;
}

int UnitResolveCombatSystem::GetGuaranteedKills(EUnitType type) {
    switch (type) {
    case EUnitType::Hard:
        return 2;
    case EUnitType::Middle:
        return 1;
    case EUnitType::Easy:
        break;
    }
    return 0;
}

int UnitResolveCombatSystem::UnitStrength(int playerId, EUnitType type) const {
    if (PlayerHelper::IsPlayer(playerId)) return _unitsService->GetDamage(type);
    if (PlayerHelper::IsEnemy(playerId)) return _locService->GetDamageEnemyOnLoc(static_cast<int>(type));
    return 0;
}

int UnitResolveCombatSystem::GarrisonStrength(const TowerComp& tower) const {
    if (PlayerHelper::IsNeutral(tower.PlayerId))
        return _locService->GetDamageNeutralOnLoc(static_cast<int>(tower.UnitType));
    return UnitStrength(tower.PlayerId, tower.UnitType);
}

void UnitResolveCombatSystem::DestroyUnit(Quib::QuibEnt unit, UnitList& list) {
    if (!_units.Has(unit)) return;
    if (World::WorldUnit* view = _units.Get(unit).View.Get(_world->Scene())) view->DestroyUnitWithAnim();
    _ecs->DestroyEnt(unit);
    if (const auto it = std::find(list.begin(), list.end(), unit); it != list.end()) list.erase(it);
}

void UnitResolveCombatSystem::ResolveUnitCombat(Quib::QuibEnt a, Quib::QuibEnt b, const UnitListRef& listA,
                                                const UnitListRef& listB) {
    if (!_units.Has(a) || !_units.Has(b)) return;
    UnitComp& ua = _units.Get(a);
    UnitComp& ub = _units.Get(b);
    if (ua.PlayerId == ub.PlayerId) return;

    const bool sureA = GetGuaranteedKills(ua.UnitType, ub.UnitType, ua.Kills);
    const bool sureB = GetGuaranteedKills(ub.UnitType, ua.UnitType, ub.Kills);
    if (sureA && !sureB) {
        ++ua.Kills;
        DestroyUnit(b, *listB);
        return;
    }
    if (sureB && !sureA) {
        ++ub.Kills;
        DestroyUnit(a, *listA);
        return;
    }

    const int strA = UnitStrength(ua.PlayerId, ua.UnitType);
    const int strB = UnitStrength(ub.PlayerId, ub.UnitType);
    LogLine("[ResolveCombatSys] UnitA :{} UnitB:{}", strA, strB);
    const auto [survivedA, survivedB] = ResolveCombatChance(strA, strB);
    LogLine("[ResolveCombatSys] UnitASurv :{} UnitBSurv:{}", survivedA ? "True" : "False",
            survivedB ? "True" : "False");
    _unitToUnitResolveEv.Add().Set(ua.PlayerId, ub.PlayerId, survivedA, survivedB);

    if (survivedA) {
        ++ua.Kills;
        DestroyUnit(b, *listB);
    } else if (survivedB) {
        ++ub.Kills;
        DestroyUnit(a, *listA);
    } else {
        DestroyUnit(a, *listA);
        DestroyUnit(b, *listB);
    }
}

void UnitResolveCombatSystem::Capture(Quib::QuibEnt towerEnt, TowerComp& tower, int newOwner) {
    const int previous = tower.PlayerId;
    tower.PlayerId = newOwner;
    tower.UnitsCount = 1;
    // Units that waited for the old owner must not leave dressed as the new one's.
    if (_towerFabs.Has(towerEnt)) _towerFabs.Get(towerEnt).UnitsCache.clear();
    _towerOwnerChangedEv.Add().Set(towerEnt, newOwner, previous);
}

void UnitResolveCombatSystem::ResolveUnitVsTower(Quib::QuibEnt unitEnt, Quib::QuibEnt towerEnt) {
    if (!_units.Has(unitEnt)) return;
    UnitComp& unit = _units.Get(unitEnt);
    World::WorldUnit* view = unit.View.Get(_world->Scene());
    const auto finishUnit = [&](bool withAnim) {
        if (view) {
            if (withAnim)
                view->DestroyUnitWithAnim();
            else
                view->DestroyView();
        }
        _ecs->DestroyEnt(unitEnt);
    };
    if (!_towers.Has(towerEnt)) {
        finishUnit(false);
        return;
    }
    TowerComp& tower = _towers.Get(towerEnt);
    const auto& thresholds = _configBattle->TowerLvlToMaxUnitsCount;

    if (PlayerHelper::IsNeutral(tower.PlayerId) && tower.UnitsCount == 0) {
        Capture(towerEnt, tower, unit.PlayerId);
        _towerUnitsCountChangedEv.Add().Set(towerEnt);
        finishUnit(false);
        return;
    }

    if (tower.PlayerId == unit.PlayerId) {
        const int c = tower.UnitsCount;
        if (c >= thresholds[2]) {
            if (tower.PathsCount >= 1 && _towerFabs.Has(towerEnt))
                _towerFabs.Get(towerEnt).UnitsCache.push_back(unit);
        } else {
            const int value = unit.UnitType == EUnitType::Hard     ? 3
                              : unit.UnitType == EUnitType::Middle ? 2
                                                                   : 1;
            tower.UnitsCount = std::min(c + value, thresholds.back());
            _towerUnitsCountChangedEv.Add().Set(towerEnt);
        }
        finishUnit(false);
        return;
    }

    const int su = UnitStrength(unit.PlayerId, unit.UnitType);
    const int sg = GarrisonStrength(tower);
    int n = std::max(0, GetGuaranteedKills(unit.UnitType) - unit.Kills);
    bool deathAnim = false;
    int rounds = 0;
    for (;;) {
        if (tower.UnitsCount <= 0) {
            Capture(towerEnt, tower, unit.PlayerId);
            _pathFromTowerRemoveCmd.Add().Set(towerEnt);
            break;
        }
        if (n > 0) {
            --tower.UnitsCount;
            ++unit.Kills;
            _towerEffectPoofCmd.Add().Set(towerEnt);
            --n;
            deathAnim = false;
            continue;
        }
        const float cU = CalculateSurvivalChance(su, sg);
        const float cG = CalculateSurvivalChance(sg, su);
        const bool uS = cU > Engine::Random::Value();
        const bool gS = cG > Engine::Random::Value();
        // A generator that keeps both alive must not hang the frame: after enough rounds both fall.
        const bool isStalemate = uS && gS && ++rounds >= _maxGarrisonRounds;
        if (uS && !gS) {
            --tower.UnitsCount;
            _towerEffectPoofCmd.Add().Set(towerEnt);
            if (tower.UnitsCount <= 0) {
                Capture(towerEnt, tower, unit.PlayerId);
                _pathFromTowerRemoveCmd.Add().Set(towerEnt);
            }
            break;
        }
        if (uS && gS && !isStalemate) continue;
        if (!uS && gS) {
            if (unit.Kills == 0) deathAnim = true;
            break;
        }
        --tower.UnitsCount;
        break;
    }
    _unitToTowerResolveEv.Add().Set(unit.PlayerId, tower.PlayerId, towerEnt);
    _towerUnitsCountChangedEv.Add().Set(towerEnt);
    finishUnit(deathAnim);
}

} // namespace Game::Features::Units::Systems
