/*
 * Holds the separate start-up steps that a caller awaits or calls in turn. The culture and tester
 * steps share one pattern: build the module object, begin detection with a time limit, then await
 * its end while its progress is mapped onto a part of the whole bar.
 */
#include "game/Startup/GameStartupSteps.h"

#include "engine/Tasks/Waits.h"
#include "game/Configs/StartupSettings.h"
#include "modules/Cultures/CulturesManager.h"
#include "modules/Offline/OfflineManager.h"
#include "modules/TesterDetection/TesterDetector.h"

#include <algorithm>

namespace Game {

// With from 0.2 and to 0.6, a step progress of 0.5 reports 0.4, and 1.5 is clamped and reports
// 0.6. The callback is captured by value, so the result may outlive the argument; an empty one is
// ignored.
ProgressCallback MapProgress(float from, float to, const ProgressCallback& progress) {
    return [from, to, progress](float p) {
        if (progress) progress(from + std::clamp(p, 0.f, 1.f) * (to - from));
    };
}

// The progress arguments are unused, so this step reports nothing.
Engine::Task<> GameStartupGdpr::Do(float, float, ProgressCallback) {
    co_await Engine::NextFrame();
}

Engine::Task<std::shared_ptr<KestroModules::Cultures::CulturesManager>>
GameStartupCulture::Do(Engine::Preferences& prefs, std::string baseUrl, std::string caFile,
                       float progressFrom, float progressTo, ProgressCallback progress) {
    auto manager = std::make_shared<KestroModules::Cultures::CulturesManager>(
        prefs, std::move(baseUrl), KestroModules::Cultures::DeviceLocale::FromEnvironment(),
        std::move(caFile));
    // Detection has to begin before the wait on it.
    manager->BeginDetection(TIMEOUT_SECS);
    co_await manager->WaitDetectionEndAsync(MapProgress(progressFrom, progressTo, progress));
    co_return manager;
}

Engine::Task<bool> GameStartupTester::Do(bool isForceTester, Engine::Preferences& prefs,
                                         KestroModules::Common::Utils::DeviceUtils& device,
                                         std::string baseUrl, std::string caFile, float progressFrom,
                                         float progressTo, ProgressCallback progress) {
    // The detector lives in the coroutine's frame, so it lasts through the wait; prefs and device
    // are references and must outlive the task.
    KestroModules::TesterDetection::TesterDetector detector(prefs, device, std::move(baseUrl),
                                                            std::move(caFile));
    detector.BeginDetection(isForceTester, TIMEOUT_SECS);
    co_await detector.WaitDetectionEndAsync(MapProgress(progressFrom, progressTo, progress));
    // Any status other than Tester counts as no test device.
    co_return detector.Status() == KestroModules::TesterDetection::ETesterStatus::Tester;
}

std::unique_ptr<KestroModules::Offline::OfflineManager>
GameStartupOffline::Do(const ModulesSettings& settings, Engine::Preferences& prefs, std::string baseUrl) {
    auto manager = std::make_unique<KestroModules::Offline::OfflineManager>(prefs, std::move(baseUrl));
    // There is no editor, so the editor's fallback to the device clock never applies.
    (void)settings.UseOfflineManagerFallbackInEditor;
    manager->Init(false, KestroModules::Offline::OfflineManager::DEFAULT_RETRY_INTERVAL_MS,
                  KestroModules::Offline::OfflineManager::DEFAULT_OFFLINE_SAFE_INTERVAL_SECS);
    return manager;
}

} // namespace Game
