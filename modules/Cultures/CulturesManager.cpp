/*
 * Settles country and language in two steps: BeginDetection starts the country request, and
 * WaitDetectionEndAsync collects its answer and fills in both values. A country found in the
 * preferences wins over the answer. The language is taken from the preferences only while the flag
 * set by ForceLang is there. The country and language getters give settled values only after the
 * wait has ended.
 */
#include "modules/Cultures/CulturesManager.h"

#include "engine/Preferences.h"
#include "modules/Common/Logs/ModulesLogger.h"

#include <nlohmann/json.hpp>

namespace KestroModules::Cultures {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;

CulturesManager::CulturesManager(Engine::Preferences& prefs, std::string baseUrl, DeviceLocale device,
                                 std::string caFile)
    : _prefs(prefs), _url(std::move(baseUrl) + std::string(UrlPath)), _caFile(std::move(caFile)),
      _sysLang(std::move(device.Language)), _sysCountry(std::move(device.Region)) {
    // The device's values are read before the installed culture replaces the current one.
    CultureInfo::InstallProcessWide();
}

void CulturesManager::BeginDetection(float timeoutSec) {
    _timeout = timeoutSec;
    _progressFiller = std::make_unique<Common::Progress::ProgressFiller>();
    // The client takes the same time-out as the progress display in WaitDetection, and it must
    // exist before the next line copies it into the request.
    _webProvider.emplace(timeoutSec, _caFile);
    _taskRetrieveCountry = _tasks.Own(GetCountryViaIpAsync(*_webProvider, _url));
}

Engine::Task<> CulturesManager::WaitDetectionEndAsync(std::function<void(float)> cbProgress) {
    return _tasks.Own(WaitDetection(std::move(cbProgress)));
}

Engine::Task<> CulturesManager::WaitDetection(std::function<void(float)> cbProgress) {
    if (!_progressFiller) throw std::logic_error("BeginDetection must come before WaitDetectionEndAsync");
    if (cbProgress) _progressFiller->StartFillCbProgressAsync(std::move(cbProgress), _timeout);
    // With a stored country the request begun earlier is not awaited and its answer is not used.
    if (_prefs.HasKey(PP_COUNTRY_KEY)) {
        _country = _prefs.GetString(PP_COUNTRY_KEY);
        ModulesLogger::Verbose(ELogTag::Cultures, "Get country from player prefs");
    } else {
        std::optional<std::string> country = co_await _taskRetrieveCountry;
        if (country) {
            _country = *country;
            _prefs.SetString(PP_COUNTRY_KEY, _country);
        } else {
            ModulesLogger::Warning(ELogTag::Cultures,
                                   "Retrieved country info from service is null, use system instead");
            // The device's region is not stored, unlike an answer from the service, so the next
            // start asks the service again.
            _country = _sysCountry;
        }
    }
    if (IsLangForced()) {
        _lang = _prefs.GetString(PP_CURRENT_LANG_KEY);
    } else {
        // An unforced language is taken afresh from the device at each detection, so a changed
        // device language replaces the stored one.
        _lang = _sysLang;
        _prefs.SetString(PP_CURRENT_LANG_KEY, _lang);
    }
    ModulesLogger::Info(ELogTag::Cultures, "Country: " + _country + ", Lang: " + _lang);
    _progressFiller->Stop();
}

void CulturesManager::ForceLang(std::string lang) {
    _lang = std::move(lang);
    _prefs.SetInt(PP_IS_LANG_FORCED, 1);
    _prefs.SetString(PP_CURRENT_LANG_KEY, _lang);
}

bool CulturesManager::IsLangForced() const {
    return _prefs.GetInt(PP_IS_LANG_FORCED, 0) == 1;
}

std::optional<std::string> CulturesManager::ReadCountry(std::string_view body) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so it ends in nullopt like other unusable answers.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto it = json.find("country");
    if (it == json.end() || !it->is_string()) return std::nullopt;
    std::string country = it->get<std::string>();
    if (country.size() != 2) return std::nullopt;
    for (char& c : country) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter) return std::nullopt;
        // Setting this bit lower-cases an ASCII letter and leaves a lower-case one as it is: "DE"
        // becomes "de". It holds only for letters, hence the check before it.
        c = static_cast<char>(c | 0x20);
    }
    return country;
}

// Static, with both parameters by value: the coroutine keeps its own copies and touches no member
// of the manager after it resumes.
Engine::Task<std::optional<std::string>>
CulturesManager::GetCountryViaIpAsync(Common::Web::HttpClientProvider web, std::string url) {
    const auto result = co_await web.Get(url);
    if (!result.IsSuccessful) co_return std::nullopt;
    co_return ReadCountry(result.Message);
}

} // namespace KestroModules::Cultures
