#pragma once

#include "engine/Tasks/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class ICrashReporter;
}

namespace Game {

// The crash-report keys: the game's language, and the analytics user id once it is known.
class GameStartupCrashlytics {
public:
    static constexpr int USER_ID_TICKS = 100; // of 100 ms: 10 s
    using UserIdSource = std::function<std::optional<std::string>()>;

    // "game_lang" now; returns the poll for "dtd_id", which the caller owns.
    static Engine::Task<> Do(Engine::ICrashReporter& reporter, const std::string& lang, UserIdSource userId);
    static Engine::Task<> AsyncSetCrashlyticsKeyDtdId(Engine::ICrashReporter& reporter, UserIdSource userId);
};

} // namespace Game
