#pragma once

#include "engine/Scene/Scene.h"
#include "framework/Ecs/QuibEnt.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Configs/EUnitType.h"
#include "game/Contexts/GameCtx.h"
#include "game/Features/Battle/Commands/BattleEndCmd.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/World/WorldCtx.h"
#include "tests/game/Battle/BattleTestCtx.h"
#include "tests/game/Battle/SignalRecorder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::Testing {

// One tower of a fixture location.
struct FixtureTower {
    int Id = 0;
    float X = 0.f;
    float Y = 0.f;
    int PlayerId = 0;
    int Units = 0;
    EUnitType Type = EUnitType::Easy;
    bool IsTurret = false;
};

// A rock on the layer that blocks paths.
struct FixtureObstacle {
    float X = 0.f;
    float Y = 0.f;
    float Radius = 0.5f;
};

// A headless battle: the shipped data with one extra location made of the given towers, the real
// battle systems in a real ECS context, a fixed 60 Hz clock and a seeded generator. Commands are
// written between frames as a screen would; every frame ends with the invariants checked.
class BattleFixture {
public:
    static constexpr float Dt = 1.f / 60.f;

    struct Options {
        std::vector<FixtureTower> Towers;
        std::vector<FixtureObstacle> Obstacles;
        std::uint32_t Seed = 1;
        int MaxGarrisonRounds = 1000;
        bool WithEnemyAndTurrets = false;
        // A tutorial still running at this step: its location is played instead of the fixture's.
        int TutorialStep = -1;
        // Applied to the loaded configuration before the battle starts.
        std::function<void(ConfigsCtx&, ConfigLoc&)> Tune;
    };

    explicit BattleFixture(Options options);
    ~BattleFixture();
    BattleFixture(const BattleFixture&) = delete;
    BattleFixture& operator=(const BattleFixture&) = delete;

    // One frame: the clock, the ECS run, tweens, frame-end frees, then the invariants.
    void Frame();
    void Frames(int count);
    // Runs until the predicate holds (checked after each frame) or the frame budget is spent.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);

    void StartBattle();
    void RequestPath(int fromTowerId, int toTowerId);
    void CutPath(Quib::QuibEnt path);
    void RespawnLoc();
    // The next frame's signals as a screen writes them.
    template <class T> T& Write() { return _quib->Pools().GetSignalWrite<T>().Add(); }
    template <class T> bool Has() { return !_quib->Pools().GetSignalRead<T>().IsEmpty(); }
    template <class T> int Count() { return _quib->Pools().GetSignalRead<T>().Count(); }
    template <class T> int NfCount() { return _quib->Pools().GetNfSignalRead<T>().Count(); }

    Quib::QuibEnt Tower(int id);
    Features::Towers::Components::TowerComp& TowerOf(int id);
    Features::Towers::Components::TowerFabComp& FabOf(int id);
    // Live and retired paths, in filter order.
    std::vector<Quib::QuibEnt> Paths();
    std::vector<Quib::QuibEnt> LivePaths();
    Features::Path::Components::PathComp& PathOf(Quib::QuibEnt path);
    bool IsRetired(Quib::QuibEnt path);
    // The live path drawn from one tower to the other, or none.
    Quib::QuibEnt LivePath(int fromTowerId, int toTowerId);
    bool HasLivePath(int fromTowerId, int toTowerId) {
        return LivePath(fromTowerId, toTowerId) != Quib::QuibEnt{};
    }
    std::vector<Quib::QuibEnt> Units();
    Features::Units::Components::UnitComp& UnitOf(Quib::QuibEnt unit);
    Engine::Vec2 UnitPosition(Quib::QuibEnt unit);
    void SetUnitPosition(Quib::QuibEnt unit, Engine::Vec2 p);
    // A unit put on a path by hand, at the start point of its source tower.
    Quib::QuibEnt AddUnit(Quib::QuibEnt path, bool fromA, int playerId, EUnitType type, int kills = 0);
    bool IsPlayMode();

    // Order-sensitive hash of entities, unit positions, garrisons and owners.
    std::uint64_t WorldHash();
    // Each tower's active paths, unit lists, garrisons and unit components, checked; failures are reported.
    void CheckInvariants();

    // The signals of the last frame (a next-frame signal in the frame after it was written).
    const SignalRecorder::Frame& Last() const { return _quib->Recorder().Last(); }
    int FrameNo() const { return _frame; }
    ConfigsCtx& Configs() { return *_configs; }
    ModelsCtx& Models() { return _ctx.Models(); }
    BattleTestCtx& Quib() { return *_quib; }
    Engine::Scene& Scene() { return _scene; }
    World::WorldCtx& World() { return *_world; }
    int LocIndex() const { return _locIndex; }

private:
    std::unique_ptr<ConfigsCtx> _configs;
    Engine::Scene _scene;
    std::unique_ptr<World::WorldCtx> _world;
    GameCtx _ctx;
    std::unique_ptr<BattleTestCtx> _quib;
    int _locIndex = 0;
    int _frame = 0;
};

// Finds a seed whose next draws each satisfy their predicate, so a fight can be scripted.
std::uint32_t SeedForDraws(const std::vector<std::function<bool(float)>>& draws);

} // namespace Game::Testing
