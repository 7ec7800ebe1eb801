#pragma once

#include "game/Contexts/ICtxForUi.h"

namespace Game::Testing {

// What a screen's Init needs, over any pools: for rigs whose ECS context is not the game's.
class UiTestCtx final : public ICtxForUi {
public:
    UiTestCtx(const ConfigsCtx& configs, Quib::QuibPoolsContext& pools, Engine::Localization* localization)
        : _configs(configs), _pools(pools), _localization(localization) {}

    const ConfigsCtx& Configs() const override { return _configs; }
    Quib::QuibPoolsContext& QuibPools() const override { return _pools; }
    KestroUiKit::Display::DisplayHandler* DisplayHandler() const override { return nullptr; }
    Engine::Localization* Localization() const override { return _localization; }

private:
    const ConfigsCtx& _configs;
    Quib::QuibPoolsContext& _pools;
    Engine::Localization* _localization;
};

} // namespace Game::Testing
