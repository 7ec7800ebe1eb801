#include "engine/App/EFramePhase.h"
#include "engine/LogStream.h"
#include "engine/Random.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time.h"
#include "framework/Ecs/QuibFilter.h"
#include "game/Contexts/QuibCtx.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/World/WorldParticles.h"
#include "game/World/WorldUnit.h"
#include "tests/game/Startup/GamePointerPlayer.h"
#include "tests/game/Startup/RunningGame.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

using namespace Game;
using Features::Towers::Components::TowerComp;
using Features::Units::Components::UnitComp;
using Testing::GamePointerPlayer;
using Testing::RunningGame;

namespace {

// The battle starts at the same frame however long the start-up took on the real clock: the towers were
// laid out at start-up, and their first production counts from then.
constexpr std::uint64_t PlayAtFrame = 600;
constexpr std::uint32_t BattleSeed = 13;
// Past what the battle makes once (each unit look's first showing, the enemy's first weighing, the first
// bullet and retired path) and the start-up's last timers.
constexpr int WarmUpFrames = 1'200;
constexpr int CountedFrames = 2'400;

// What the frames of a battle did, seen at each frame's end without asking the heap: its room is made
// before the frames it watches.
class BattleWatch {
public:
    static constexpr std::size_t IdRoom = 1 << 14;

    explicit BattleWatch(RunningGame& game)
        : _game(game), _units(game.Quib().Ecs().GetFilter<Quib::QuibFilter<UnitComp>>()),
          _towers(game.Quib().Ecs().GetFilter<Quib::QuibFilter<TowerComp>>()), _unitGens(IdRoom, 0),
          _unitAt(IdRoom), _towerCounts(IdRoom, -1) {}

    // What was seen so far counts as there before.
    void Reset() { Spawned = Steps = Gone = GarrisonsHit = EffectsStarted = OutOfRoom = 0; }

    void Frame() {
        auto units = _game.Quib().Ecs().GetCompFull<UnitComp>();
        int live = 0;
        int spawned = 0;
        for (const Quib::QuibEnt e : _units) {
            ++live;
            const auto id = static_cast<std::size_t>(e.Id);
            if (id >= IdRoom) {
                ++OutOfRoom;
                continue;
            }
            const World::WorldUnit* view = units.Get(e).View.Get(_game.Scene);
            if (!view) continue;
            const Engine::Vec2 at = view->Position();
            if (_unitGens[id] != e.Gen) {
                _unitGens[id] = e.Gen;
                ++spawned;
            } else if (Engine::Vec2::Distance(at, _unitAt[id]) > 0.f) {
                ++Steps;
            }
            _unitAt[id] = at;
        }
        Spawned += spawned;
        Gone += _live + spawned - live;
        _live = live;
        auto towers = _game.Quib().Ecs().GetCompFull<TowerComp>();
        for (const Quib::QuibEnt e : _towers) {
            const auto id = static_cast<std::size_t>(e.Id);
            if (id >= IdRoom) continue;
            const int count = towers.Get(e).UnitsCount;
            if (_towerCounts[id] >= 0 && count < _towerCounts[id]) ++GarrisonsHit;
            _towerCounts[id] = count;
        }
        // An effect plays at the scene's root and goes back under its parked parent once played.
        int playing = 0;
        for (const Engine::ObjectHandle root : _game.Scene.Roots())
            if (const Engine::SceneObject* o = _game.Scene.Get(root))
                playing += o->GetComponent<World::WorldParticles>() != nullptr ? 1 : 0;
        if (playing > _playing) EffectsStarted += playing - _playing;
        _playing = playing;
    }

    int Spawned = 0;
    int Steps = 0; // a unit moved in a frame
    int Gone = 0;  // arrived at a tower or fell on the way
    int GarrisonsHit = 0;
    int EffectsStarted = 0;
    int OutOfRoom = 0;

private:
    RunningGame& _game;
    Quib::QuibFilter<UnitComp> _units;
    Quib::QuibFilter<TowerComp> _towers;
    std::vector<std::int32_t> _unitGens;
    std::vector<Engine::Vec2> _unitAt;
    std::vector<int> _towerCounts;
    int _live = 0;
    int _playing = 0;
};

class SteadyGameFramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _home = Testing::FreshHome("steady-game-frames");
        Engine::LogStream::SetEcho(false);
    }
    void TearDown() override {
        Engine::LogStream::SetEcho(true);
        std::filesystem::remove_all(_home);
    }
    std::filesystem::path _home;
};

// The game as the player meets it, the tutorial skipped: the first battle on shipped data, the pointer
// player against the enemy. Once past what it makes only once, the frames in which units spawn, walk,
// arrive at towers and fall there, the battle reaches new highs and effects play ask the heap for nothing:
// the location made the room for its units, paths and their views as it was laid out.
// QUIB_ALLOC_TRACE=1 prints where an allocation in a frame came from.
TEST_F(SteadyGameFramesTest, AWarmBattleAllocatesNothingInItsFrames) {
    RunningGame game(1'000'000);
    game.Start(Testing::DataSkippingTutorial(_home));
    while (Engine::Time::FrameCount() < PlayAtFrame)
        game.Frames(1);
    Engine::Random::Seed(BattleSeed);
    game.PressPlay();
    ASSERT_TRUE(game.IsPlayMode());
    GamePointerPlayer player(game);
    ASSERT_FALSE(player.PlayToEnd(WarmUpFrames)) << "the battle ended in the warm-up";

    BattleWatch watch(game);
    game.App->AddHook(Engine::EFramePhase::Render, [&watch] { watch.Frame(); });
    game.Frames(1);
    watch.Reset();
    game.CountFrameAllocations();
    ASSERT_FALSE(player.PlayToEnd(CountedFrames)) << "the battle ended while counted";

    EXPECT_EQ(game.FrameAllocations(), 0u);
    EXPECT_EQ(watch.OutOfRoom, 0);
    EXPECT_GT(watch.Spawned, 50) << "units spawned";
    EXPECT_GT(watch.Steps, 5'000) << "units walked";
    EXPECT_GT(watch.Gone, 50) << "units arrived or fell";
    EXPECT_GT(watch.GarrisonsHit, 5) << "fights at towers";
    EXPECT_GT(watch.EffectsStarted, 5) << "effects played";
}

} // namespace
