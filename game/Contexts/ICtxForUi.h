#pragma once

#include "game/Contexts/ContextForwards.h"

namespace Game {

// What a screen's Init sees of the root context; screens take their signal writers from the pools.
class ICtxForUi {
public:
    virtual const ConfigsCtx& Configs() const = 0;
    virtual Quib::QuibPoolsContext& QuibPools() const = 0;
    virtual KestroUiKit::Display::DisplayHandler* DisplayHandler() const = 0;
    // The localised texts; null where a test runs without them.
    virtual Engine::Localization* Localization() const = 0;

protected:
    virtual ~ICtxForUi() = default;
};

} // namespace Game
