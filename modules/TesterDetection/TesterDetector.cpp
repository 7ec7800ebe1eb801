/*
 * Settles a tester status from the first source that answers: the caller's flag, the stored
 * integer, then a POST carrying a hash of the advertising id. BeginDetection starts the work and
 * keeps its task; WaitDetectionEndAsync awaits that same task while a progress filler reports to
 * the caller. The start must come first, because the wait uses the filler it creates. A failed
 * request is stored as -1, which reads back as no answer, so a later detection asks again.
 */
#include "modules/TesterDetection/TesterDetector.h"

#include "engine/Preferences.h"
#include "modules/Common/Logs/ModulesLogger.h"
#include "modules/Common/Utils/DeviceUtils.h"

#include <array>
#include <fmt/format.h>
#include <openssl/evp.h>

namespace KestroModules::TesterDetection {

using Common::Logs::ELogTag;
using Common::Logs::ModulesLogger;

TesterDetector::TesterDetector(Engine::Preferences& prefs, Common::Utils::DeviceUtils& device,
                               std::string baseUrl, std::string caFile)
    : _prefs(prefs), _device(device), _url(std::move(baseUrl) + std::string(UrlPath)),
      _caFile(std::move(caFile)) {}

void TesterDetector::BeginDetection(bool isTester, float timeoutSec) {
    _timeout = timeoutSec;
    _webProvider.emplace(timeoutSec, _caFile);
    _progressFiller = std::make_unique<Common::Progress::ProgressFiller>();
    ModulesLogger::Info(ELogTag::TesterDetection, "Start detection");
    // A forced status returns before the task is created and is not written to preferences, so it
    // leaves an earlier stored answer as it was.
    if (isTester) {
        _status = ETesterStatus::Tester;
        ModulesLogger::Info(ELogTag::TesterDetection, "Tester forced");
        return;
    }
    _taskRetrieveTester = _tasks.Own(RetrieveStatusAsync());
}

Engine::Task<> TesterDetector::WaitDetectionEndAsync(std::function<void(float)> cbProgress) {
    return _tasks.Own(WaitDetection(std::move(cbProgress)));
}

Engine::Task<> TesterDetector::WaitDetection(std::function<void(float)> cbProgress) {
    // The filler doubles as the mark that BeginDetection has run.
    if (!_progressFiller) throw std::logic_error("BeginDetection must come before WaitDetectionEndAsync");
    if (cbProgress) _progressFiller->StartFillCbProgressAsync(std::move(cbProgress), _timeout);
    // A forced status may leave no task to await; the filler is then stopped straight away.
    if (_taskRetrieveTester.IsValid()) co_await _taskRetrieveTester;
    _progressFiller->Stop();
}

Engine::Task<> TesterDetector::RetrieveStatusAsync() {
    const ETesterStatus stored = LoadStatusFromPlayerPrefs();
    if (stored != ETesterStatus::Unknown) {
        _status = stored;
        ModulesLogger::Info(ELogTag::TesterDetection, fmt::format("Restored {}", EnumName(stored)));
        co_return;
    }
    const std::string id = _device.GetAdvertisementID();
    // Without a usable id there is nothing to hash, so no request is sent, and the return skips
    // the save.
    if (!Common::Utils::DeviceUtils::IsUsableId(id)) {
        _status = ETesterStatus::Unknown;
        ModulesLogger::Error(ELogTag::TesterDetection, "Device id is null");
        co_return;
    }
    Common::Web::HttpClientProvider::FormData form{{"hash256", GetSHA256(id)}};
    const auto result = co_await _webProvider->Post(_url, std::move(form));
    // A successful reply means Tester when its body is exactly "1" and User otherwise; a failed
    // one stays Unknown rather than passing for User.
    if (!result.IsSuccessful)
        _status = ETesterStatus::Unknown;
    else
        _status = result.Message == "1" ? ETesterStatus::Tester : ETesterStatus::User;
    ModulesLogger::Info(ELogTag::TesterDetection, fmt::format("Status: {}", EnumName(_status)));
    SaveStatusToPlayerPrefs();
}

ETesterStatus TesterDetector::LoadStatusFromPlayerPrefs() const {
    // The fallback -1 lies outside the two stored answers, so a missing key and a saved Unknown
    // both land in the default case.
    switch (_prefs.GetInt(PLAYER_PREFS_TESTER_KEY, -1)) {
    case 1:
        return ETesterStatus::Tester;
    case 0:
        return ETesterStatus::User;
    default:
        return ETesterStatus::Unknown;
    }
}

void TesterDetector::SaveStatusToPlayerPrefs() {
    const int value = _status == ETesterStatus::Tester ? 1 : _status == ETesterStatus::User ? 0 : -1;
    _prefs.SetInt(PLAYER_PREFS_TESTER_KEY, value);
}

std::string TesterDetector::GetSHA256(std::string_view str) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(str.data(), str.size(), digest.data(), &length, EVP_sha256(), nullptr);
    std::string hex;
    hex.reserve(length * 2);
    // The 02 width keeps leading zeros: byte 0x0A becomes "0A", so 32 digest bytes give 64
    // characters.
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02X}", digest[i]);
    return hex;
}

} // namespace KestroModules::TesterDetection
