#pragma once

#include "engine/Math/Vec2.h"
#include "engine/Scene/Scene.h"
#include "framework/Context/QuibContextBase.h"
#include "framework/Ecs/QuibEnt.h"
#include "framework/Systems/QuibFeatureBase.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/GameCtx.h"
#include "game/Features/Path/Components/PathComp.h"
#include "game/Features/Towers/Components/TowerComp.h"
#include "game/Features/Units/Components/UnitComp.h"
#include "game/World/WorldCtx.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Game::World {
class WorldTower;
}

namespace Game::Testing {

// A few battle systems under test, alone in an ECS context over a shipped location whose towers are
// laid out by hand as the location system would; a scripted pointer in world coordinates, a 60 Hz
// clock and a seeded generator. Signals and components are set between frames as a screen would.
class SystemsRig {
public:
    static constexpr float Dt = 1.f / 60.f;

    struct Options {
        int Area = 1; // desert
        int Loc = 0;
        std::uint32_t Seed = 1;
        std::function<void(ConfigsCtx&)> Tune;
        // Off when the location system under test spawns the location itself.
        bool LayOutTowers = true;
    };

    explicit SystemsRig(Options options);
    SystemsRig() : SystemsRig(Options{}) {}
    ~SystemsRig();
    SystemsRig(const SystemsRig&) = delete;
    SystemsRig& operator=(const SystemsRig&) = delete;

    // Before Start, in the order the features would list them.
    template <class S, class... Args> S& Add(Args&&... args) {
        return _feature->Add<S>(std::forward<Args>(args)...);
    }
    // Lays out the location, initialises the context and runs the first frame.
    void Start(bool playMode = true);

    // One frame: the clock, the pointer's queued changes and hover, the ECS run, components, frees.
    void Frame();
    void Frames(int count);

    // Pointer changes, in world coordinates, applied at the start of the next frame.
    void Press(Engine::Vec2 world);
    void Move(Engine::Vec2 world);
    void Release(Engine::Vec2 world);

    template <class T> T& Write() { return _quib->Pools().GetSignalWrite<T>().Add(); }
    template <class T> T& WriteNf() { return _quib->Pools().GetNfSignalWrite<T>().AddNf(); }
    void SetPlayMode(bool on);

    Quib::QuibEnt Tower(int id);
    Features::Towers::Components::TowerComp& TowerOf(int id);
    World::WorldTower& ViewOf(int id);
    Engine::Vec2 TowerPos(int id);
    Engine::Vec2 StartPoint(int id);
    // A path laid by hand with its view and collider (off), as path creation would.
    Quib::QuibEnt AddPath(int fromId, int toId, int playerId, bool twoWay = false);
    Features::Path::Components::PathComp& PathOf(Quib::QuibEnt path);
    // A unit view at `at`, not on any path list.
    Quib::QuibEnt AddUnit(Engine::Vec2 at, int playerId);
    std::vector<Quib::QuibEnt> Units();
    std::vector<Quib::QuibEnt> Towers();
    std::vector<Quib::QuibEnt> Paths();

    template <class C> auto Comps() { return _quib->Ecs().GetCompFull<C>(); }
    Quib::QuibContextBase& Quib() { return *_quib; }
    Engine::Scene& Scene() { return _scene; }
    World::WorldCtx& World() { return *_world; }
    ConfigsCtx& Configs() { return *_configs; }
    GameCtx& Ctx() { return _ctx; }

private:
    class RigFeature final : public Quib::QuibFeatureBase {
    public:
        template <class S, class... Args> S& Add(Args&&... args) {
            return AddSystem<S>(std::forward<Args>(args)...);
        }
    };
    class RigCtx final : public Quib::QuibContextBase {
    public:
        FeaturesGroupList Groups;

    protected:
        FeaturesGroupList& FeaturesGroups() override { return Groups; }
    };
    struct PointerOp {
        int Kind = 0; // 0 move, 1 press, 2 release
        Engine::Vec2 At;
    };

    void SpawnTowers();
    Engine::Vec2 ToScreen(Engine::Vec2 world) const;

    Options _options;
    std::unique_ptr<ConfigsCtx> _configs;
    Engine::Scene _scene;
    std::unique_ptr<World::WorldCtx> _world;
    GameCtx _ctx;
    std::unique_ptr<RigCtx> _quib;
    RigFeature* _feature = nullptr;
    std::vector<PointerOp> _pointerOps;
};

} // namespace Game::Testing
