#pragma once

#include "engine/Tasks/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Preferences;
}
namespace KestroModules::Common::Utils {
class DeviceUtils;
}
namespace KestroModules::Cultures {
class CulturesManager;
}
namespace KestroModules::Offline {
class OfflineManager;
}

namespace Game {

struct ModulesSettings;

using ProgressCallback = std::function<void(float)>;

// A step's own progress 0..1 mapped onto the splash between `from` and `to`.
ProgressCallback MapProgress(float from, float to, const ProgressCallback& progress);

// The privacy step: one frame, nothing else.
class GameStartupGdpr {
public:
    static Engine::Task<> Do(float progressFrom, float progressTo, ProgressCallback progress);
};

// Country and language, at most 3 s.
class GameStartupCulture {
public:
    static constexpr float TIMEOUT_SECS = 3;
    static Engine::Task<std::shared_ptr<KestroModules::Cultures::CulturesManager>>
    Do(Engine::Preferences& prefs, std::string baseUrl, std::string caFile, float progressFrom,
       float progressTo, ProgressCallback progress);
};

// Whether this is a test device, at most 1 s.
class GameStartupTester {
public:
    static constexpr float TIMEOUT_SECS = 1;
    static Engine::Task<bool> Do(bool isForceTester, Engine::Preferences& prefs,
                                 KestroModules::Common::Utils::DeviceUtils& device, std::string baseUrl,
                                 std::string caFile, float progressFrom, float progressTo,
                                 ProgressCallback progress);
};

// The offline-time module as a game would start it; this game does not call it.
class GameStartupOffline {
public:
    static std::unique_ptr<KestroModules::Offline::OfflineManager>
    Do(const ModulesSettings& settings, Engine::Preferences& prefs, std::string baseUrl);
};

} // namespace Game
