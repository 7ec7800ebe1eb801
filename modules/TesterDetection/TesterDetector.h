#pragma once
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskOwner.h"
#include "modules/Common/Progress/ProgressFiller.h"
#include "modules/Common/Web/HttpClientProvider.h"
#include "modules/TesterDetection/ETesterStatus.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Preferences;
}
namespace KestroModules::Common::Utils {
class DeviceUtils;
}

namespace KestroModules::TesterDetection {

// Decides once per device whether it is a tester's: forced by a build setting, else the
// answer stored on the device, else the makers' endpoint asked with the SHA-256 of the
// advertising id. A definite answer is stored and final. Main thread only.
class TesterDetector {
public:
    static constexpr std::string_view PLAYER_PREFS_TESTER_KEY = "kestro_modules_tester_detector_is_tester";
    static constexpr std::string_view UrlPath = "/check_tester";

    TesterDetector(Engine::Preferences& prefs, Common::Utils::DeviceUtils& device, std::string baseUrl,
                   std::string caFile = {});

    void BeginDetection(bool isTester, float timeoutSec);
    Engine::Task<> WaitDetectionEndAsync(std::function<void(float)> cbProgress);
    ETesterStatus Status() const { return _status; }

    // Upper-case hexadecimal SHA-256 of the text's UTF-8 bytes (64 characters).
    static std::string GetSHA256(std::string_view str);

private:
    Engine::Task<> RetrieveStatusAsync();
    Engine::Task<> WaitDetection(std::function<void(float)> cbProgress);
    ETesterStatus LoadStatusFromPlayerPrefs() const;
    void SaveStatusToPlayerPrefs();

    Engine::Preferences& _prefs;
    Common::Utils::DeviceUtils& _device;
    std::string _url;
    std::string _caFile;
    ETesterStatus _status = ETesterStatus::Unknown;
    float _timeout = 0.f;
    std::optional<Common::Web::HttpClientProvider> _webProvider;
    std::unique_ptr<Common::Progress::ProgressFiller> _progressFiller;
    Engine::Task<> _taskRetrieveTester;
    Engine::TaskOwner _tasks;
};

} // namespace KestroModules::TesterDetection
