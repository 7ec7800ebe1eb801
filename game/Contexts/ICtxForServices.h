#pragma once

#include "game/Contexts/ContextForwards.h"

namespace Game {

// What a service's initialisation sees of the root context. The models are handed out writable:
// services keep references into them and change them in place.
class ICtxForServices {
public:
    virtual const ConfigsCtx& Configs() const = 0;
    virtual ModelsCtx& Models() const = 0;
    virtual bool IsNewGame() const = 0;
    virtual bool IsSkipTutorial() const = 0;

protected:
    virtual ~ICtxForServices() = default;
};

} // namespace Game
