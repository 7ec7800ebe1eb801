/*
 * Picks the backend from the launch options and wraps it in an App; the window settings are
 * ignored for a headless run.
 */
#include "engine/App/CreateApp.h"

#include "engine/App/HeadlessBackend.h"

#include <exception>

namespace Engine {

std::unique_ptr<App> CreateApp(const LaunchOptions& options, std::string& error, const SdlOptions& window) {
    if (options.Headless) {
        HeadlessOptions headless;
        headless.Frames = options.Frames;
        return std::make_unique<App>(std::make_unique<HeadlessBackend>(headless));
    }
    try {
        return std::make_unique<App>(std::make_unique<SdlBackend>(window));
    } catch (const std::exception& e) {
        // A failure to open the window arrives as an exception and becomes the null result.
        error = e.what();
        return nullptr;
    }
}

} // namespace Engine
