/*
 * Reduces the detected language to an allowed one, then looks for a locale with that language
 * code. The chosen locale goes into the caller's Locales and the language back into the cultures
 * manager, so both agree.
 */
#include "game/Startup/LangSetup.h"

#include "debugconsole/Logger/QuibLogger.h"
#include "game/Globals/ELogTag.h"
#include "modules/Cultures/CulturesManager.h"

#include <algorithm>
#include <cctype>

namespace Game {

std::string LangSetup::GetLocaleLang(std::string_view locale) {
    // "pt-BR" is cut at index 2; a code without a separator, such as "EN", is kept whole and
    // becomes "en".
    const std::string_view code = locale.substr(0, locale.find_first_of("-_"));
    std::string lang;
    for (const char c : code)
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lang;
}

void LangSetup::Setup(KestroModules::Cultures::CulturesManager& manager, Locales& locales) const {
    // A forced language is an editor setting, and there is no editor.
    std::string lang = manager.Lang();
    // With the present allowed list, country "in" and language "ru" first give "hi", which is not
    // listed, and so end as "en".
    if (manager.Country() == "in" && lang != "hi") {
        Quib::QuibLogger::Info(ELogTag::Localization, "force hindi for India");
        lang = "hi";
    }
    if (std::find(_allowedLangs.begin(), _allowedLangs.end(), lang) == _allowedLangs.end()) {
        Quib::QuibLogger::Info(ELogTag::Localization, "lang " + lang + " is not allowed");
        lang = FALLBACK_LANG;
    }
    SetLocale(manager, locales, lang);
}

// Returns false with the selection and the manager untouched. The comparison is with lower-case
// codes, so `lang` must be lower case.
bool LangSetup::TrySelect(KestroModules::Cultures::CulturesManager& manager, Locales& locales,
                          std::string_view lang) {
    const std::string l(lang);
    if (GetLocaleLang(locales.Selected) == lang) {
        Quib::QuibLogger::Info(ELogTag::Localization, "lang " + l + " already set");
        // The manager is told even when the locale stays, since its detected language may differ.
        manager.ForceLang(l);
        return true;
    }
    for (const std::string& locale : locales.Available) {
        if (GetLocaleLang(locale) != lang) continue;
        locales.Selected = locale;
        Quib::QuibLogger::Info(ELogTag::Localization, "lang " + l + " set");
        manager.ForceLang(l);
        return true;
    }
    return false;
}

void LangSetup::SetLocale(KestroModules::Cultures::CulturesManager& manager, Locales& locales,
                          std::string_view lang) {
    if (TrySelect(manager, locales, lang)) return;
    Quib::QuibLogger::Info(ELogTag::Localization, "lang " + std::string(lang) + " not found, fallback to en");
    // Once: without an English locale the selection stays as it is.
    if (lang != FALLBACK_LANG) TrySelect(manager, locales, FALLBACK_LANG);
}

} // namespace Game
