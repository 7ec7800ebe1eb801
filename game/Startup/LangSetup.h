#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KestroModules::Cultures {
class CulturesManager;
}

namespace Game {

// Picks the game's language from what the cultures module detected and selects its locale.
class LangSetup {
public:
    static constexpr std::string_view FALLBACK_LANG = "en";

    // The localisation's locales and the selected one, as the caller keeps them.
    struct Locales {
        std::vector<std::string> Available;
        std::string Selected;
    };

    // India plays in Hindi where it is allowed; a language that is not allowed plays in English.
    void Setup(KestroModules::Cultures::CulturesManager& manager, Locales& locales) const;
    // Selects the first locale of `lang`; without one, English, once. When English has none either,
    // the selection stays as it was.
    static void SetLocale(KestroModules::Cultures::CulturesManager& manager, Locales& locales,
                          std::string_view lang);
    // The two-letter language code of a locale code ("pt-BR" -> "pt").
    static std::string GetLocaleLang(std::string_view locale);

    std::span<const std::string> AllowedLangs() const { return _allowedLangs; }

private:
    static bool TrySelect(KestroModules::Cultures::CulturesManager& manager, Locales& locales,
                          std::string_view lang);

    std::vector<std::string> _allowedLangs{"en", "pt", "ru"};
};

} // namespace Game
