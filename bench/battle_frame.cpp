// Whole battle frames as the game runs them, headless: the battle's features (as the game groups
// them), then the scene step (per-frame components, tweens, frees at frame end). The generated
// location is a snake of producing towers owned in blocks of four by the player and the enemy; each
// tower sends to the next, and where owners meet both send, so the path is fought over. Units start
// spread along every path: from the first frame on they arrive (reinforcing their own tower or
// attacking the other's), fight in the middle of the fought-over paths, die and capture, while the
// towers go on producing. Prints ns per unit per frame (units averaged over the timed frames), the
// captures and the units gone from the paths, the heap allocations per frame and the peak heap of the
// battle.
#include "engine/LogStream.h"
#include "engine/Random.h"
#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "framework/Context/QuibContextBase.h"
#include "game/Configs/ConfigTowerFab.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Contexts/GameCtx.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/Features/Battle/FeatureBattle.h"
#include "game/Features/Human/Systems/HumanEndGameSystem.h"
#include "game/Features/Loc/FeatureLoc.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Path/FeaturePath.h"
#include "game/Features/Projectile/FeatureProjectile.h"
#include "game/Features/Towers/Components/TowerFabComp.h"
#include "game/Features/Towers/FeatureTowers.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/Features/Units/FeatureUnit.h"
#include "game/Models/ModelsCtx.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <new>

// The replaced operators below pair malloc with free; GCC cannot see that once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Live and peak heap bytes of the process (as malloc hands them out).
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<std::size_t> allocations{0};

void Count(std::size_t bytes) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t now = liveBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::size_t peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}
void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    Count(malloc_usable_size(p));
    return p;
}
void Release(void* p) {
    if (!p) return;
    liveBytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}
// A page-aligned block counts in whole alignments (the 2 MB blocks of huge pages): the slack that
// memalign leaves past it, less than one alignment, is never touched.
std::size_t CountedAligned(void* p, std::size_t align) {
    const std::size_t usable = malloc_usable_size(p);
    return align >= 4096 ? usable / align * align : usable;
}
void* AllocateAligned(std::size_t size, std::size_t align) {
    void* p = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align);
    if (!p) throw std::bad_alloc();
    Count(CountedAligned(p, align));
    return p;
}
void ReleaseAligned(void* p, std::size_t align) {
    if (!p) return;
    liveBytes.fetch_sub(CountedAligned(p, align), std::memory_order_relaxed);
    std::free(p);
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
// Over-aligned blocks (the scene's pooled memory takes its chunks so, huge-page blocks too) count too.
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, static_cast<std::size_t>(align));
}
void operator delete(void* p, std::align_val_t align) noexcept {
    ReleaseAligned(p, static_cast<std::size_t>(align));
}
void operator delete[](void* p, std::align_val_t align) noexcept {
    ReleaseAligned(p, static_cast<std::size_t>(align));
}
void operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
    ReleaseAligned(p, static_cast<std::size_t>(align));
}
void operator delete[](void* p, std::size_t, std::align_val_t align) noexcept {
    ReleaseAligned(p, static_cast<std::size_t>(align));
}

namespace {

using namespace Game;
using namespace Game::Features;

class BattleCtx final : public Quib::QuibContextBase {
public:
    BattleCtx() {
        FeatureList f;
        f.push_back(std::make_unique<Battle::FeatureBattle>());
        f.push_back(std::make_unique<Path::FeaturePath>());
        f.push_back(std::make_unique<EndGame>());
        f.push_back(std::make_unique<Units::FeatureUnit>());
        f.push_back(std::make_unique<Towers::FeatureTowers>());
        f.push_back(std::make_unique<Projectile::FeatureProjectile>());
        f.push_back(std::make_unique<Loc::FeatureLoc>());
        _groups.emplace_back(0, std::move(f));
    }

protected:
    FeaturesGroupList& FeaturesGroups() override { return _groups; }

private:
    // The human feature's end-of-game check, without its pointer input.
    class EndGame final : public Quib::QuibFeatureBase {
    public:
        EndGame() { AddSystem<Human::Systems::HumanEndGameSystem>(); }
    };
    FeaturesGroupList _groups;
};

constexpr int UnitsPerPath = 50;
constexpr int OwnerBlock = 4;
constexpr float Spacing = 12.f;
constexpr float Dt = 1.f / 60.f;

using Quib::QuibEnt;
using Towers::Components::TowerComp;
using Towers::Components::TowerFabComp;
using Units::Components::UnitComp;

struct BattleBench {
    explicit BattleBench(int units) {
        Engine::LogStream::SetEcho(false);
        Engine::Time::Reset();
        Engine::Random::Seed(1);
        configs = DataLoader(DataLoader::DefaultRoot()).Load().Configs;
        configs->Player.IsStarFromAreaLoc = false;

        const int paths = std::max(1, units / UnitsPerPath);
        const int towers = paths + 1;
        const int side = int(std::ceil(std::sqrt(double(towers))));
        auto layout = std::make_unique<LocLayout>();
        layout->Id = "bench";
        ConfigLoc loc;
        loc.Id = "bench";
        const ConfigTowerBase* fab = nullptr;
        for (const auto& [id, t] : configs->Assets.Towers)
            if (dynamic_cast<const ConfigTowerFab*>(t.get())) fab = t.get();
        for (int i = 0; i < towers; ++i) {
            const int row = i / side;
            const int col = row % 2 == 0 ? i % side : side - 1 - i % side; // a snake: neighbours stay close
            LayoutTower lt;
            lt.Id = i;
            lt.Position = {float(col) * Spacing, float(row) * Spacing};
            layout->Towers.push_back(lt);
            loc.Towers.push_back(TowerLocDesc{fab, EUnitType::Easy, i, OwnerOf(i), 20});
        }
        loc.LocPrefab = layout.get();
        configs->Assets.Layouts.emplace("bench", std::move(layout));
        auto& area = configs->Areas.All.at(0);
        area.Locs.push_back(std::move(loc));

        world = std::make_unique<World::WorldCtx>(scene);
        world->Init();
        ctx.SetScene(configs.get(), nullptr, nullptr, world.get());
        auto models = std::make_unique<ModelsCtx>();
        models->FixNulls();
        models->Game->Tutor->IsCompleted = true;
        models->Game->Area->CurrentLoc = int(area.Locs.size()) - 1;
        ctx.SetModels(std::move(models));

        quib.Init(ctx, ctx);
        quib.RequestFeaturesGroupSwitchOnNextRun(0);
        Frame();
        quib.Pools().GetSignalWrite<Battle::Commands::BattleStartCmd>().Add();
        auto create = quib.Pools().GetSignalWrite<Path::Commands::PathCreateCmd>();
        std::vector<QuibEnt> byId(static_cast<std::size_t>(towers));
        auto towerComps = quib.Ecs().GetCompFull<TowerComp>();
        for (QuibEnt e : quib.Ecs().GetFilter<Quib::QuibFilter<TowerComp>>())
            byId[std::size_t(towerComps.Get(e).View.Get(scene)->Id())] = e;
        for (int i = 0; i + 1 < towers; ++i) {
            create.Add().Set(byId[std::size_t(i)], byId[std::size_t(i) + 1]);
            if (OwnerOf(i) != OwnerOf(i + 1))
                create.Add().Set(byId[std::size_t(i) + 1], byId[std::size_t(i)]);
        }
        Frame();
        Populate();
    }

    static int OwnerOf(int tower) { return (tower / OwnerBlock) % 2 == 0 ? 1 : 2; }

    // Units along every path as production would have left them: the whole length of a one-way path,
    // each half of a fought-over one, heads first.
    void Populate() {
        auto towerComps = quib.Ecs().GetCompFull<TowerComp>();
        auto fabs = quib.Ecs().GetCompFull<TowerFabComp>();
        auto unitComps = quib.Ecs().GetCompFull<UnitComp>();
        auto pathComps = quib.Ecs().GetCompFull<Path::Components::PathComp>();
        for (auto [p, path] :
             quib.Ecs().GetFilter<Quib::QuibFilter<Path::Components::PathComp>>().Each(pathComps)) {
            const Engine::Vec2 a = towerComps.Get(path.TowerA).View.Get(scene)->StartEndPointPosition();
            const Engine::Vec2 b = towerComps.Get(path.TowerB).View.Get(scene)->StartEndPointPosition();
            const bool fought = path.IsCanSpawnB;
            const int perSide = fought ? UnitsPerPath / 2 : UnitsPerPath;
            const float reach = fought ? 0.45f : 0.95f;
            for (int dir = 0; dir < (fought ? 2 : 1); ++dir) {
                const QuibEnt source = dir == 0 ? path.TowerA : path.TowerB;
                const Engine::Vec2 from = dir == 0 ? a : b;
                const Engine::Vec2 to = dir == 0 ? b : a;
                auto& list = dir == 0 ? *path.UnitsAtoB : *path.UnitsBtoA;
                for (int k = perSide - 1; k >= 0; --k) {
                    const QuibEnt e = quib.Ecs().CreateEnt();
                    auto& u = unitComps.Add(e);
                    World::WorldUnit& view = world->SpawnUnit(
                        *fabs.Get(source).UnitPrefab, from + (to - from) * (reach * float(k) / perSide));
                    view.SpawnUnitSkeleton(configs->Areas.UnitTypeToSkeletAssetData.at(0),
                                           configs->Battle.PlayerIdToUnitSkinName.at(
                                               std::size_t(towerComps.Get(source).PlayerId)));
                    u.View = Engine::ComponentRef<World::WorldUnit>(view);
                    u.PlayerId = towerComps.Get(source).PlayerId;
                    u.MoveSpeed = float(configs->Battle.UnitSpeed);
                    list.push_back(e);
                }
            }
        }
    }

    void Frame() {
        Engine::Time::Advance(Dt);
        quib.Run();
        scene.UpdateComponents(Engine::Time::Delta());
        scene.Tweens().Step(Engine::Time::Delta());
        scene.FlushDestroyed();
    }

    int Units() { return quib.Ecs().GetFilter<Quib::QuibFilter<UnitComp>>().Count(); }
    // Towers whose owner changed since the last call.
    int Captures() {
        int n = 0;
        std::size_t i = 0;
        auto towerComps = quib.Ecs().GetCompFull<TowerComp>();
        for (auto [e, t] : quib.Ecs().GetFilter<Quib::QuibFilter<TowerComp>>().Each(towerComps)) {
            if (i == owners.size()) owners.push_back(t.PlayerId);
            n += owners[i] != t.PlayerId;
            owners[i++] = t.PlayerId;
        }
        return n;
    }

    std::unique_ptr<ConfigsCtx> configs;
    Engine::Scene scene;
    std::unique_ptr<World::WorldCtx> world;
    GameCtx ctx;
    BattleCtx quib;
    std::vector<int> owners;
};

void BM_BattleFrame(benchmark::State& state) {
    peakBytes.store(liveBytes.load());
    const std::size_t baseBytes = liveBytes.load();
    double unitFrames = 0;
    int gone = 0;
    int captures = 0;
    std::size_t frameAllocations = 0;
    {
        BattleBench battle(int(state.range(0)));
        for (int i = 0; i < 60; ++i) // the first second: paths settle, the first arrivals
            battle.Frame();
        int units = battle.Units();
        battle.Captures();
        for (auto _ : state) {
            const std::size_t before = allocations.load(std::memory_order_relaxed);
            battle.Frame();
            frameAllocations += allocations.load(std::memory_order_relaxed) - before;
            state.PauseTiming();
            const int now = battle.Units();
            unitFrames += now;
            gone += std::max(0, units - now);
            units = now;
            captures += battle.Captures();
            state.ResumeTiming();
        }
    }
    const double meanUnits = unitFrames / double(state.iterations());
    state.counters["units"] = meanUnits;
    state.counters["ns_per_unit"] = benchmark::Counter(
        meanUnits, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["gone"] = gone; // net units that left the paths in a frame: arrivals and deaths
    state.counters["captures"] = captures;
    state.counters["allocs_per_frame"] = double(frameAllocations) / double(state.iterations());
    state.counters["peak_MB"] = double(peakBytes.load() - baseBytes) / (1024.0 * 1024.0);
}

// 600 frames (10 s): the units walk about a third of a path.
BENCHMARK(BM_BattleFrame)
    ->Arg(1000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

} // namespace
