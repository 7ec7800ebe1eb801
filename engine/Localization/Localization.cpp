/*
 * Looks up texts through the supplied finder, either at once or queued until Pump. A queued lookup
 * uses the locale selected when Pump runs, not the one at the request.
 */
#include "engine/Localization/Localization.h"

#include "engine/LogStream.h"

#include <algorithm>
#include <utility>

namespace Engine {

Localization::Localization(Finder finder, std::vector<std::string> locales, std::string locale)
    : _finder(std::move(finder)), _locales(std::move(locales)), _locale(std::move(locale)) {}

bool Localization::SetLocale(std::string_view code) {
    if (std::find(_locales.begin(), _locales.end(), code) == _locales.end()) return false;
    _locale = std::string(code);
    return true;
}

void Localization::GetLocalizedStringAsync(std::string table, std::string key, Done done) {
    _queue.push_back({std::move(table), std::move(key), std::move(done)});
}

std::string Localization::GetNow(std::string_view table, std::string_view key) const {
    // With no finder set, every key takes the missing-text path below and answers with itself.
    if (_finder)
        if (const std::string* text = _finder(_locale, table, key)) return *text;
    LogStream::Write(ELogType::Warning,
                     "no text for " + std::string(table) + "/" + std::string(key) + " in " + _locale);
    return std::string(key);
}

void Localization::Pump() {
    if (_queue.empty()) return;
    // Answers may ask for more texts. Those go into the emptied _queue, so the vector being looped
    // over never grows and its references stay valid.
    std::swap(_queue, _serving);
    for (Request& r : _serving)
        if (r.Answer) r.Answer(GetNow(r.Table, r.Key));
    _serving.clear();
}

} // namespace Engine
