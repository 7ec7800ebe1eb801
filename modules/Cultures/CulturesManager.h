#pragma once
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskOwner.h"
#include "modules/Common/Progress/ProgressFiller.h"
#include "modules/Common/Web/HttpClientProvider.h"
#include "modules/Cultures/CultureInfo.h"
#include "modules/Cultures/DeviceLocale.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Preferences;
}

namespace KestroModules::Cultures {

// Settles at start-up the process's number culture, the player's country and language.
// Country: stored before, else from the IP-to-country service, else the device's region.
// Language: forced before, else the device's. Main thread only.
class CulturesManager {
public:
    static constexpr std::string_view PP_COUNTRY_KEY = "kestro_modules_country";
    static constexpr std::string_view PP_CURRENT_LANG_KEY = "kestro_modules_current_language";
    static constexpr std::string_view PP_IS_LANG_FORCED = "kestro_modules_is_lang_forced";
    static constexpr std::string_view UrlPath = "/v1/ip/country.json";

    // `baseUrl`: the service's base address (a setting); `caFile` as for the web client.
    CulturesManager(Engine::Preferences& prefs, std::string baseUrl,
                    DeviceLocale device = DeviceLocale::FromEnvironment(), std::string caFile = {});

    // Starts the country request at once.
    void BeginDetection(float timeoutSec);
    // Ends when country and language are set; `cbProgress` (may be empty) sees 0 to 1.
    Engine::Task<> WaitDetectionEndAsync(std::function<void(float)> cbProgress);
    void ForceLang(std::string lang);
    bool IsLangForced() const;

    const std::string& Lang() const { return _lang; }
    const std::string& Country() const { return _country; }
    const CultureInfo& Culture() const { return _culture; }

    // The `country` of a service answer when it is two ASCII letters, lower-cased.
    static std::optional<std::string> ReadCountry(std::string_view body);

private:
    static Engine::Task<std::optional<std::string>> GetCountryViaIpAsync(Common::Web::HttpClientProvider web,
                                                                         std::string url);
    Engine::Task<> WaitDetection(std::function<void(float)> cbProgress);

    Engine::Preferences& _prefs;
    std::string _url;
    std::string _caFile;
    std::string _lang;
    std::string _country;
    CultureInfo _culture;
    std::string _sysLang;
    std::string _sysCountry;
    float _timeout = 0.f;
    std::unique_ptr<Common::Progress::ProgressFiller> _progressFiller;
    std::optional<Common::Web::HttpClientProvider> _webProvider;
    Engine::Task<std::optional<std::string>> _taskRetrieveCountry;
    Engine::TaskOwner _tasks;
};

} // namespace KestroModules::Cultures
