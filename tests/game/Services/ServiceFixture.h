/*
 * Gives the service tests a ready game context: small configs, an empty but complete model tree
 * and a services container built on first use. Tests adjust the models or configs first and then
 * call Get, because services may read them when they are created.
 */
#pragma once

#include "framework/Services/QuibServicesContext.h"
#include "game/Configs/ConfigsCtx.h"
#include "game/Contexts/GameCtx.h"
#include "game/Models/ModelsCtx.h"

#include <memory>

namespace Game::Testing {

// Two small areas: area 0 has an Easy table of three levels, no Middle table and an empty Hard table;
// area 1 has Easy and Middle tables. Spawn-time ladders of three and two levels.
inline void FillSmallConfigs(ConfigsCtx& c) {
    // Stores the table in the assets, which own it, and returns a plain pointer for the areas to
    // share. Ids must be unique: with a repeated id, emplace keeps the old table and returns that
    // one.
    auto table = [&](const char* id, std::vector<LvlDesc> lvls) {
        auto t = std::make_unique<ConfigPlayerUnit>();
        t->Id = id;
        t->Lvls = std::move(lvls);
        return c.Assets.PlayerUnits.emplace(id, std::move(t)).first->second.get();
    };
    const auto* easy0 = table("easy0", {{0, 2}, {20, 3}, {45, 5}});
    const auto* hard0 = table("hard0", {});
    const auto* easy1 = table("easy1", {{0, 3}, {30, 4}});
    const auto* middle1 = table("middle1", {{0, 6}, {50, 8}, {90, 11}, {150, 15}});

    ConfigArea a0;
    a0.AreaId = "a0";
    // The index is the unit type: Easy, Middle, Hard. A null entry means no table, which differs
    // from hard0, a table without levels.
    a0.UnitTypeToPlayerUnit = {easy0, nullptr, hard0};
    a0.UpgradeSpawnTimeLvls = {{30, 0.f}, {60, 0.1f}, {0, 0.25f}};
    a0.Locs.resize(4);
    ConfigArea a1;
    a1.AreaId = "a1";
    // Only two entries, so Hard lies past the end here instead of being null.
    a1.UnitTypeToPlayerUnit = {easy1, middle1};
    a1.UpgradeSpawnTimeLvls = {{40, 0.f}, {0, 0.2f}};
    a1.Locs.resize(2);
    c.Areas.All = {a0, a1};
    c.Player.MsAtStart = 5.f;
}

class ServiceFixture {
public:
    explicit ServiceFixture(bool isNewGame = true, bool isSkipTutorial = false) {
        FillSmallConfigs(_configs);
        // The context gets the address of the member, so later edits through Configs() reach the
        // services.
        _ctx.SetScene(&_configs, nullptr, nullptr, nullptr);
        auto models = std::make_unique<ModelsCtx>();
        models->FixNulls();
        _ctx.SetModels(std::move(models));
        _ctx.SetIsNewGame(isNewGame);
        _ctx.SetIsSkipTutorial(isSkipTutorial);
    }

    ModelsCtx& Models() { return _ctx.Models(); }
    ModelArea& Area() { return *_ctx.Models().Game->Area; }
    ConfigsCtx& Configs() { return _configs; }
    template <class S> S& Get() { return Services().Get<S>(); }
    Quib::QuibServicesContext& Services() {
        // Created late, so that a test can still change the models before any service starts.
        if (!_services) _services = std::make_unique<Quib::QuibServicesContext>(_ctx);
        return *_services;
    }

private:
    ConfigsCtx _configs;
    GameCtx _ctx;
    // Declared last and so destroyed first, while the context and configs it was built on still
    // exist.
    std::unique_ptr<Quib::QuibServicesContext> _services;
};

} // namespace Game::Testing
