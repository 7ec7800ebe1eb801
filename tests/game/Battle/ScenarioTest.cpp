#include "engine/Scene/SceneObject.h"
#include "framework/Ecs/QuibFilter.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/Features/Battle/Systems/BattleSystem.h"
#include "game/Features/Currency/Systems/CurrencyRewardTowerSystem.h"
#include "game/Features/Enemy/Systems/EnemyBrainSystem.h"
#include "game/Features/Human/Systems/HumanEndGameSystem.h"
#include "game/Features/Human/Systems/HumanPathCreateSystem.h"
#include "game/Features/Human/Systems/HumanPathRemoveSystem.h"
#include "game/Features/Loc/Systems/LocSystem.h"
#include "game/Features/Path/Components/PathToBeRemovedTag.h"
#include "game/Features/Path/Systems/PathCacheRemoveSystem.h"
#include "game/Features/Path/Systems/PathCreateSystem.h"
#include "game/Features/Path/Systems/PathRemoveSystem.h"
#include "game/Features/Projectile/Components/BulletComp.h"
#include "game/Features/Projectile/Systems/BulletsSystem.h"
#include "game/Features/Towers/Systems/TowerEffectsSystem.h"
#include "game/Features/Towers/Systems/TowerFabSpawnCacheUnits.h"
#include "game/Features/Towers/Systems/TowerFabSystem.h"
#include "game/Features/Towers/Systems/TowerLevelSystem.h"
#include "game/Features/Towers/Systems/TowerTurretSystem.h"
#include "game/Features/Towers/Systems/WorldTowerSystem.h"
#include "game/Features/Units/Systems/UnitResolveCombatSystem.h"
#include "game/Features/Units/Systems/UnitsPathSystem.h"
#include "game/World/WorldUnit.h"
#include "tests/game/Battle/PointerPlayer.h"
#include "tests/game/Battle/SignalRecorder.h"
#include "tests/game/Battle/SystemsRig.h"

#include <bit>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace Game::Testing {
namespace {

using namespace Game::Features;
using Path::Components::PathComp;
using Path::Components::PathToBeRemovedTag;
using Towers::Components::TowerComp;
using Units::Components::UnitComp;

// The whole battle on a shipped location, tutorial done: the location system spawns it, the
// pointer player plays the human side, the real brain the enemy, turrets shoot.
class Scenario {
public:
    struct Result {
        bool Ended = false;
        bool PlayerWon = false;
        int Frames = 0;
        int Drags = 0;
        int Swipes = 0;
        int Cuts = 0;
        int Shots = 0;
        std::uint64_t Hash = 0;
        std::string Broken; // the first invariant found broken, with its frame

        bool operator==(const Result&) const = default;
    };

    Scenario(int area, int loc, std::uint32_t seed)
        : _rig({.Area = area,
                .Loc = loc,
                .Seed = seed,
                .Tune = [](ConfigsCtx& c) { c.Player.IsStarFromAreaLoc = false; },
                .LayOutTowers = false}),
          _player(_rig) {
        _rig.Add<Battle::Systems::BattleSystem>();
        _rig.Add<Path::Systems::PathCreateSystem>();
        _rig.Add<Path::Systems::PathRemoveSystem>();
        _rig.Add<Path::Systems::PathCacheRemoveSystem>();
        _rig.Add<Human::Systems::HumanPathCreateSystem>();
        _rig.Add<Human::Systems::HumanPathRemoveSystem>();
        _rig.Add<Human::Systems::HumanEndGameSystem>();
        _rig.Add<Units::Systems::UnitsPathSystem>();
        _rig.Add<Units::Systems::UnitResolveCombatSystem>();
        _rig.Add<Towers::Systems::TowerFabSystem>();
        _rig.Add<Towers::Systems::WorldTowerSystem>();
        _rig.Add<Towers::Systems::TowerLevelSystem>();
        _rig.Add<Towers::Systems::TowerTurretSystem>();
        _rig.Add<Towers::Systems::TowerFabSpawnCacheUnits>();
        _rig.Add<Towers::Systems::TowerEffectsSystem>();
        _rig.Add<Enemy::Systems::EnemyBrainSystem>();
        _rig.Add<Projectile::Systems::BulletsSystem>();
        _rig.Add<Currency::Systems::CurrencyRewardTowerSystem>();
        _rig.Add<Loc::Systems::LocSystem>();
        _rec = &_rig.Add<SignalRecorder>();
        _rig.Start(false);
    }

    Result Play(int maxFrames) {
        Result r;
        _rig.Write<Battle::Commands::BattleStartCmd>();
        std::set<Quib::QuibEnt> bullets;
        for (int frame = 1; frame <= maxFrames; ++frame) {
            _player.Step();
            _rig.Frame();
            for (const auto b :
                 _rig.Quib().Ecs().GetFilter<Quib::QuibFilter<Projectile::Components::BulletComp>>())
                if (bullets.insert(b).second) ++r.Shots;
            r.Cuts += static_cast<int>(_rec->Last().PathRemoved.size());
            if (r.Broken.empty()) r.Broken = BrokenInvariant(frame);
            if (!_rec->Last().EndGame.empty()) {
                r.Ended = true;
                r.PlayerWon = _rec->Last().EndGame.front().IsPlayerWin;
                r.Frames = frame;
                break;
            }
        }
        r.Drags = _player.Drags();
        r.Swipes = _player.Swipes();
        r.Hash = Hash();
        return r;
    }

    SystemsRig& Rig() { return _rig; }

private:
    // Active paths match spawning ends, no unit is listed twice or without its component, and no
    // garrison is negative.
    std::string BrokenInvariant(int frame) {
        auto towers = _rig.Comps<TowerComp>();
        auto units = _rig.Comps<UnitComp>();
        auto retired = _rig.Comps<PathToBeRemovedTag>();
        const auto paths = _rig.Paths();
        std::ostringstream out;
        for (const auto t : _rig.Towers()) {
            int ends = 0;
            for (const auto p : paths) {
                if (retired.Has(p)) continue;
                const auto& path = _rig.PathOf(p);
                ends += (path.TowerA == t && path.IsCanSpawnA) + (path.TowerB == t && path.IsCanSpawnB);
            }
            const auto& tower = towers.Get(t);
            if (tower.PathsCount != ends)
                out << "tower " << t.ToString() << " counts " << tower.PathsCount << " of " << ends;
            if (tower.UnitsCount < 0) out << "tower " << t.ToString() << " garrison " << tower.UnitsCount;
        }
        std::set<Quib::QuibEnt> seen;
        for (const auto p : paths)
            for (const auto* list : {_rig.PathOf(p).UnitsAtoB.get(), _rig.PathOf(p).UnitsBtoA.get()})
                for (const auto u : *list) {
                    if (!seen.insert(u).second) out << "unit " << u.ToString() << " listed twice";
                    if (!units.Has(u)) out << "listed " << u.ToString() << " has no unit";
                }
        const std::string s = out.str();
        return s.empty() ? s : "frame " + std::to_string(frame) + ": " + s;
    }

    std::uint64_t Hash() {
        std::uint64_t h = 1469598103934665603ull;
        auto mix = [&h](std::uint64_t v) {
            for (int i = 0; i < 8; ++i) {
                h ^= (v >> (i * 8)) & 0xffu;
                h *= 1099511628211ull;
            }
        };
        auto towers = _rig.Comps<TowerComp>();
        for (const auto t : _rig.Towers()) {
            mix(static_cast<std::uint32_t>(t.Id));
            mix(static_cast<std::uint32_t>(towers.Get(t).PlayerId));
            mix(static_cast<std::uint32_t>(towers.Get(t).UnitsCount));
            mix(static_cast<std::uint32_t>(towers.Get(t).PathsCount));
        }
        auto units = _rig.Comps<UnitComp>();
        for (const auto u : _rig.Units()) {
            mix(static_cast<std::uint32_t>(u.Id));
            const auto* view = units.Get(u).View.Get(_rig.Scene());
            if (view == nullptr) continue;
            mix(std::bit_cast<std::uint32_t>(view->Position().x));
            mix(std::bit_cast<std::uint32_t>(view->Position().y));
        }
        return h;
    }

    SystemsRig _rig;
    PointerPlayer _player;
    SignalRecorder* _rec = nullptr;
};

// meadow_3: the player's 0 against the enemy's 1 with a neutral turret in the middle.
TEST(Scenario, ThePointerPlaysAShippedLocationToItsEndAndTheSameSeedGivesTheSameResult) {
    constexpr int maxFrames = 60 * 180;
    Scenario first(0, 3, 11);
    const auto a = first.Play(maxFrames);
    ASSERT_TRUE(a.Ended) << "no end in " << maxFrames << " frames";
    EXPECT_EQ(a.Broken, "");
    EXPECT_GT(a.Drags, 0);
    EXPECT_GT(a.Shots, 0);

    Scenario second(0, 3, 11);
    const auto b = second.Play(maxFrames);
    EXPECT_EQ(b.Frames, a.Frames);
    EXPECT_EQ(b.PlayerWon, a.PlayerWon);
    EXPECT_EQ(b.Hash, a.Hash);
    EXPECT_EQ(b, a);
}

// desert_1, another seed: a minute of play with two enemy towers and a turret, every frame checked.
TEST(Scenario, AFullSeededBattleKeepsTheInvariantsEveryFrame) {
    Scenario s(1, 1, 4242);
    const auto r = s.Play(60 * 60);
    EXPECT_EQ(r.Broken, "");
    EXPECT_GT(r.Drags, 0);
    EXPECT_GT(r.Swipes, 0);
    EXPECT_GT(r.Cuts, 0) << "a swipe cut one of the player's paths";
    EXPECT_GT(r.Shots, 0);
    EXPECT_GT(s.Rig().Units().size(), 0u);
}

} // namespace
} // namespace Game::Testing
