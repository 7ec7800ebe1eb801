/*
 * Sets the language key at once and leaves the user id to a task that polls for it.
 */
#include "game/Startup/GameStartupCrashlytics.h"

#include "engine/Sdk/ICrashReporter.h"
#include "engine/Tasks/Waits.h"

namespace Game {

Engine::Task<> GameStartupCrashlytics::Do(Engine::ICrashReporter& reporter, const std::string& lang,
                                          UserIdSource userId) {
    reporter.SetCustomKey("game_lang", lang.empty() ? "undef" : lang);
    // Do is no coroutine, so the language key is set even before the returned task runs.
    return AsyncSetCrashlyticsKeyDtdId(reporter, std::move(userId));
}

Engine::Task<> GameStartupCrashlytics::AsyncSetCrashlyticsKeyDtdId(Engine::ICrashReporter& reporter,
                                                                   UserIdSource userId) {
    // Whole ticks: tenths of a second added up as floats never quite reach ten.
    for (int tick = 1; tick <= USER_ID_TICKS; ++tick) {
        co_await Engine::Delay(0.1f);
        // An empty source counts as no id yet, so the poll ends in "undef".
        if (const auto id = userId ? userId() : std::nullopt) {
            reporter.SetCustomKey("dtd_id", *id);
            co_return;
        }
    }
    reporter.SetCustomKey("dtd_id", "undef");
}

} // namespace Game
