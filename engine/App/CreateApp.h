#pragma once
#include "engine/App/App.h"
#include "engine/App/LaunchOptions.h"
#include "engine/App/SdlBackend.h"

#include <memory>
#include <string>

namespace Engine {

// Builds the App the options ask for: a Headless one, or an Sdl one with a `window` like that.
// Returns null with a one-line reason in `error` when no window can be opened.
std::unique_ptr<App> CreateApp(const LaunchOptions& options, std::string& error,
                               const SdlOptions& window = {});

} // namespace Engine
