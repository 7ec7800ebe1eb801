#pragma once

#include "game/Contexts/ContextForwards.h"

namespace Game {

// What a system's Init sees of the root context.
class ICtxForSystems {
public:
    virtual const ConfigsCtx& Configs() const = 0;
    virtual KestroUiKit::Display::DisplayHandler* DisplayHandler() const = 0;
    virtual UI::UiCtx* Ui() const = 0;
    virtual World::WorldCtx* World() const = 0;
    virtual Globals::Analytics::AnalyticsManager* AnalyticsManager() const = 0;
    // The localised texts; null where a test runs without them.
    virtual Engine::Localization* Localization() const = 0;

protected:
    virtual ~ICtxForSystems() = default;
};

} // namespace Game
