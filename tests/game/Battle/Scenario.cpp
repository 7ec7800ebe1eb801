/*
 * Plays one seeded battle frame by frame and condenses it into a result that can be compared with
 * another run. The constructor puts the systems and a signal recorder on a rig and starts it. Play
 * then writes the start command and, for each frame, lets the pointer player act, runs the rig,
 * reads the recorder and checks the invariants, with a world hash at chosen frames. The recorder
 * holds a single frame's signals, so Play has to tally them before the next frame runs.
 */
#include "tests/game/Battle/Scenario.h"

#include "engine/Random.h"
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
#include "tests/game/Battle/SignalRecorder.h"
#include "tests/support/AllocationCounter.h"

#include <bit>
#include <set>
#include <sstream>

namespace Game::Testing {

using namespace Game::Features;
using Path::Components::PathToBeRemovedTag;
using Towers::Components::TowerComp;
using Units::Components::UnitComp;

// _player is built from _rig, so the rig has to be constructed first; the order of the members in
// the class decides that, not the order written here.
Scenario::Scenario(int area, int loc, std::uint32_t seed)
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
    // Added last, so that when it runs the systems above have already written their signals for
    // the frame. The pointer refers to the object inside the rig and is valid as long as the rig
    // is.
    _rec = &_rig.Add<SignalRecorder>();
    _rig.Start(false);
}

// Frames count from 1, so a hashEvery of 60 hashes frames 60, 120 and so on. Zero switches off
// hashing or allocation counting.
Scenario::Result Scenario::Play(int maxFrames, bool stopAtEnd, int hashEvery, int countAllocationsFrom) {
    Result r;
    _rig.Write<Battle::Commands::BattleStartCmd>();
    // Bullets seen so far: one in flight for many frames is found by the filter each time but
    // counts as a single shot.
    std::set<Quib::QuibEnt> bullets;
    for (int frame = 1; frame <= maxFrames; ++frame) {
        // The player acts before the frame so that its input is there for the systems to read, and
        // outside the measured block below.
        _player.Step();
        // The first counted frame is included: counting from 7200 in a run of 10800 frames
        // measures 3601 of them.
        if (countAllocationsFrom > 0 && frame >= countAllocationsFrom) {
            {
                // The inner block ends the trace right after the game's frame, before the bullet
                // set, the invariant check and the hash list below do any allocating of their own.
                const TestSupport::AllocationTrace trace;
                const std::size_t before = TestSupport::AllocationCount();
                _rig.Frame();
                r.Warm.Allocations += TestSupport::AllocationCount() - before;
            }
            const auto& last = _rec->Last();
            ++r.Warm.Frames;
            r.Warm.Duels += static_cast<int>(last.Duels.size());
            r.Warm.TowerFights += static_cast<int>(last.TowerFights.size());
            r.Warm.Captures += static_cast<int>(last.OwnerChanged.size());
            r.Warm.Effects += static_cast<int>(last.Poofs.size() + last.LevelChanged.size());
            r.Warm.PathsMade += static_cast<int>(last.PathCreated.size());
        } else {
            _rig.Frame();
        }
        for (const auto b :
             _rig.Quib().Ecs().GetFilter<Quib::QuibFilter<Projectile::Components::BulletComp>>())
            if (bullets.insert(b).second) ++r.Shots;
        r.Cuts += static_cast<int>(_rec->Last().PathRemoved.size());
        // Only the first failure is kept; once there is one, the check is skipped for the rest of
        // the run.
        if (r.Broken.empty()) r.Broken = BrokenInvariant(frame);
        r.Frames = frame;
        if (hashEvery > 0 && frame % hashEvery == 0) r.Hashes.push_back(Hash());
        // The winner is taken from the first notice only. With stopAtEnd false the loop goes on to
        // maxFrames, and later notices change nothing.
        if (!_rec->Last().EndGame.empty() && !r.Ended) {
            r.Ended = true;
            r.PlayerWon = _rec->Last().EndGame.front().IsPlayerWin;
            if (stopAtEnd) break;
        }
    }
    r.Drags = _player.Drags();
    r.Swipes = _player.Swipes();
    // The loop breaks only after the ending frame has been tallied, so Frames includes that frame
    // and this hash shows the world just after it.
    r.Hash = Hash();
    return r;
}

// Active paths match spawning ends, no unit is listed twice or without its component, and no
// garrison is negative.
std::string Scenario::BrokenInvariant(int frame) {
    auto towers = _rig.Comps<TowerComp>();
    auto units = _rig.Comps<UnitComp>();
    auto retired = _rig.Comps<PathToBeRemovedTag>();
    const auto paths = _rig.Paths();
    std::ostringstream out;
    for (const auto t : _rig.Towers()) {
        int ends = 0;
        for (const auto p : paths) {
            // A path tagged for removal can still exist, but it no longer counts for either of its
            // towers.
            if (retired.Has(p)) continue;
            const auto& path = _rig.PathOf(p);
            // Each end counts only for its own tower and only if it may spawn. A path from A to B
            // with just IsCanSpawnA set adds 1 to A and 0 to B; with both flags set it adds 1 to
            // each.
            ends += (path.TowerA == t && path.IsCanSpawnA) + (path.TowerB == t && path.IsCanSpawnB);
        }
        const auto& tower = towers.Get(t);
        if (tower.PathsCount != ends)
            out << "tower " << t.ToString() << " counts " << tower.PathsCount << " of " << ends;
        if (tower.UnitsCount < 0) out << "tower " << t.ToString() << " garrison " << tower.UnitsCount;
    }
    // One set spans both lists of every path, retired ones included, so a unit listed on two
    // different paths is caught as well as one repeated within a list.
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

std::uint64_t Scenario::Hash() {
    std::uint64_t h = 1469598103934665603ull;
    // Takes a value in as eight bytes, lowest first, with an xor and a multiply for each, so the
    // order of the values matters as well as the values. Shifting rather than reading memory keeps
    // the result independent of the machine's byte order.
    auto mix = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (i * 8)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    // Generation in the upper half, id in the lower: Gen 2 with Id 5 becomes 0x0000000200000005.
    // Narrowing to 32 unsigned bits first keeps a negative number from spilling into the other
    // half.
    auto mixEnt = [&](Quib::QuibEnt e) {
        mix((std::uint64_t(std::uint32_t(e.Gen)) << 32) | std::uint32_t(e.Id));
    };
    auto towers = _rig.Comps<TowerComp>();
    for (const auto t : _rig.Towers()) {
        const auto& tower = towers.Get(t);
        mixEnt(t);
        mix(std::uint32_t(tower.PlayerId));
        mix(std::uint32_t(tower.UnitsCount));
        mix(std::uint32_t(tower.Level));
        mix(std::uint32_t(tower.PathsCount));
    }
    auto retired = _rig.Comps<PathToBeRemovedTag>();
    for (const auto p : _rig.Paths()) {
        const auto& path = _rig.PathOf(p);
        mixEnt(p);
        mixEnt(path.TowerA);
        mixEnt(path.TowerB);
        mix(std::uint32_t(path.PlayerId));
        // Three flags in bits 0 to 2: a path that spawns at both ends gives 3, and the same path
        // once retired gives 7.
        mix(std::uint64_t(path.IsCanSpawnA) | std::uint64_t(path.IsCanSpawnB) << 1 |
            std::uint64_t(retired.Has(p)) << 2);
        for (const auto u : *path.UnitsAtoB)
            mixEnt(u);
        // Marks where one list ends and the other begins; without it, a unit listed A to B would
        // hash the same as that unit listed B to A.
        mix(0xabu);
        for (const auto u : *path.UnitsBtoA)
            mixEnt(u);
    }
    auto units = _rig.Comps<UnitComp>();
    for (const auto u : _rig.Units()) {
        const auto& unit = units.Get(u);
        mixEnt(u);
        mix(std::uint32_t(unit.PlayerId));
        mix(std::uint32_t(unit.UnitType));
        mix(std::uint32_t(unit.Kills));
        const auto* view = unit.View.Get(_rig.Scene());
        // A unit whose view is not in the scene still adds its entity, owner, type and kills, just
        // no position.
        if (view == nullptr) continue;
        // The float's bits go in unrounded, so the smallest drift between two runs shows up.
        mix(std::bit_cast<std::uint32_t>(view->Position().x));
        mix(std::bit_cast<std::uint32_t>(view->Position().y));
    }
    // The generator's state, read from a copy so the hash draws nothing from the battle's stream.
    Engine::RandomStream generator = Engine::Random::Global();
    // A few values drawn in a row stand for the state, so battles that look alike but have used up
    // different amounts of randomness can be told apart.
    for (int i = 0; i < 4; ++i)
        mix(std::bit_cast<std::uint32_t>(generator.Value()));
    return h;
}

} // namespace Game::Testing
