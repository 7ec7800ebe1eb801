#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Preferences;
class IDesktopOpener;
class ICrashReporter;
} // namespace Engine
namespace KestroUiKit::Display {
class IDisplayDevice;
}
namespace KestroModules::Common::Utils {
class IDeviceBridge;
}

namespace Game {

// What the start-up takes from the machine it runs on. Anything left empty is the desktop's own:
// the default preferences, the desktop opener, crash reports in a file, the window as display, the
// desktop device bridge. Tests put fakes here.
struct StartupPlatform {
    Engine::Preferences* Prefs = nullptr;
    std::shared_ptr<Engine::IDesktopOpener> Opener;
    std::shared_ptr<Engine::ICrashReporter> CrashReporter;
    std::shared_ptr<KestroUiKit::Display::IDisplayDevice> Display;
    std::shared_ptr<KestroModules::Common::Utils::IDeviceBridge> DeviceBridge;
    // Certificates trusted by the web client in place of the system's (tests).
    std::string CaFile;
    // Told the name of each step as it begins (tests and benchmarks).
    std::function<void(std::string_view step)> OnStep;
};

} // namespace Game
