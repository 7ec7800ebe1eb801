// One battle frame with many walking units on a generated location: every tower owned by the player,
// a chain of one-way paths, units spread over the first half of each path (none arrives during the
// run), production slowed so the count stays put. Views are real scene objects; nothing draws.
#include "engine/LogStream.h"
#include "engine/Random.h"
#include "engine/Scene/Scene.h"
#include "engine/Time.h"
#include "framework/Context/QuibContextBase.h"
#include "game/Configs/ConfigTowerFab.h"
#include "game/Configs/Loading/DataLoader.h"
#include "game/Contexts/GameCtx.h"
#include "game/Features/Battle/Commands/BattleStartCmd.h"
#include "game/Features/Battle/Systems/BattleSystem.h"
#include "game/Features/Human/Systems/HumanEndGameSystem.h"
#include "game/Features/Loc/Systems/LocSystem.h"
#include "game/Features/Path/Commands/PathCreateCmd.h"
#include "game/Features/Path/Systems/PathCacheRemoveSystem.h"
#include "game/Features/Path/Systems/PathCreateSystem.h"
#include "game/Features/Path/Systems/PathRemoveSystem.h"
#include "game/Features/Towers/Systems/TowerFabSpawnCacheUnits.h"
#include "game/Features/Towers/Systems/TowerFabSystem.h"
#include "game/Features/Towers/Systems/TowerLevelSystem.h"
#include "game/Features/Units/Systems/UnitResolveCombatSystem.h"
#include "game/Features/Units/Systems/UnitsPathSystem.h"
#include "game/Models/ModelsCtx.h"
#include "game/World/WorldCtx.h"
#include "game/World/WorldTower.h"
#include "game/World/WorldUnit.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>

namespace {

using namespace Game;
using namespace Game::Features;

template <class... S> class Feature final : public Quib::QuibFeatureBase {
public:
    Feature() { (AddSystem<S>(), ...); }
};

class BattleCtx final : public Quib::QuibContextBase {
public:
    BattleCtx() {
        FeatureList f;
        f.push_back(std::make_unique<Feature<Battle::Systems::BattleSystem>>());
        f.push_back(std::make_unique<Feature<Path::Systems::PathCreateSystem, Path::Systems::PathRemoveSystem,
                                             Path::Systems::PathCacheRemoveSystem>>());
        f.push_back(std::make_unique<Feature<Human::Systems::HumanEndGameSystem>>());
        f.push_back(std::make_unique<
                    Feature<Units::Systems::UnitsPathSystem, Units::Systems::UnitResolveCombatSystem>>());
        f.push_back(
            std::make_unique<Feature<Towers::Systems::TowerFabSystem, Towers::Systems::TowerLevelSystem,
                                     Towers::Systems::TowerFabSpawnCacheUnits>>());
        f.push_back(std::make_unique<Feature<Loc::Systems::LocSystem>>());
        _groups.emplace_back(0, std::move(f));
    }

protected:
    FeaturesGroupList& FeaturesGroups() override { return _groups; }

private:
    FeaturesGroupList _groups;
};

constexpr int UnitsPerPath = 50;
constexpr float Spacing = 80.f;
constexpr float Dt = 1.f / 60.f;

struct BattleBench {
    explicit BattleBench(int units) {
        Engine::LogStream::SetEcho(false);
        Engine::Time::Reset();
        Engine::Random::Seed(1);
        configs = DataLoader(DataLoader::DefaultRoot()).Load().Configs;
        configs->Player.IsStarFromAreaLoc = false;
        for (auto& row : configs->Path.SpawnIntervalDesc)
            row.Interval = 1e6f;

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
            const int col =
                row % 2 == 0 ? i % side : side - 1 - i % side; // a snake, so neighbours stay close
            LayoutTower lt;
            lt.Id = i;
            lt.Position = {float(col) * Spacing, float(row) * Spacing};
            layout->Towers.push_back(lt);
            loc.Towers.push_back(TowerLocDesc{fab, EUnitType::Easy, i, 1, 5});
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
        std::vector<Quib::QuibEnt> byId(static_cast<std::size_t>(towers));
        auto towerComps = quib.Ecs().GetCompFull<Towers::Components::TowerComp>();
        for (Quib::QuibEnt e : quib.Ecs().GetFilter<Quib::QuibFilter<Towers::Components::TowerComp>>())
            byId[std::size_t(towerComps.Get(e).View.Get(scene)->Id())] = e;
        for (int i = 0; i + 1 < towers; ++i)
            create.Add().Set(byId[std::size_t(i)], byId[std::size_t(i + 1)]);
        Frame();

        // Units spread over the first half of every path, as production would have left them.
        auto unitsComps = quib.Ecs().GetCompFull<Units::Components::UnitComp>();
        auto pathComps = quib.Ecs().GetCompFull<Path::Components::PathComp>();
        TemplateUnit tpl;
        for (Quib::QuibEnt p : quib.Ecs().GetFilter<Quib::QuibFilter<Path::Components::PathComp>>()) {
            auto& path = pathComps.Get(p);
            const Engine::Vec2 a = towerComps.Get(path.TowerA).View.Get(scene)->StartEndPointPosition();
            const Engine::Vec2 b = towerComps.Get(path.TowerB).View.Get(scene)->StartEndPointPosition();
            for (int k = UnitsPerPath - 1; k >= 0; --k) { // the head, nearest B, first
                const Quib::QuibEnt e = quib.Ecs().CreateEnt();
                auto& u = unitsComps.Add(e);
                u.View = Engine::ComponentRef<World::WorldUnit>(
                    world->SpawnUnit(tpl, a + (b - a) * (0.5f * float(k) / UnitsPerPath)));
                u.PlayerId = 1;
                u.MoveSpeed = float(configs->Battle.UnitSpeed);
                path.UnitsAtoB->push_back(e);
                ++unitCount;
            }
        }
    }

    void Frame() {
        Engine::Time::Advance(Dt);
        quib.Run();
    }

    std::unique_ptr<ConfigsCtx> configs;
    Engine::Scene scene;
    std::unique_ptr<World::WorldCtx> world;
    GameCtx ctx;
    BattleCtx quib;
    int unitCount = 0;
};

void BM_BattleFrame(benchmark::State& state) {
    BattleBench battle(int(state.range(0)));
    for (auto _ : state)
        battle.Frame();
    state.counters["units"] = double(battle.unitCount);
    state.counters["ns_per_unit"] =
        benchmark::Counter(double(battle.unitCount),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// 1,200 frames (20 s) move a unit 40 world units: less than half a path, so no one arrives.
BENCHMARK(BM_BattleFrame)->Arg(1000)->Arg(10000)->Iterations(1200)->Unit(benchmark::kMicrosecond);

} // namespace
