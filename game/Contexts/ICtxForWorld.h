#pragma once

#include "game/Contexts/ContextForwards.h"

namespace Game {

// What the world views' Init sees of the root context.
class ICtxForWorld {
public:
    virtual const ConfigsCtx& Configs() const = 0;
    virtual Quib::QuibPoolsContext& QuibPools() const = 0;

protected:
    virtual ~ICtxForWorld() = default;
};

} // namespace Game
