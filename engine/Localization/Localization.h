#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Localised texts by string table and key in the selected locale. A lookup never answers inside the
// request: the answers come at the next Pump (once per frame, on the main thread), in the order the
// lookups were made, so a label keeps its old text until then.
class Localization {
public:
    // The text of a key, or null when the table has no such key in that locale.
    using Finder = std::function<const std::string*(std::string_view locale, std::string_view table,
                                                    std::string_view key)>;
    using Done = std::function<void(const std::string&)>;

    Localization(Finder finder, std::vector<std::string> locales, std::string locale = "en");

    const std::vector<std::string>& Locales() const { return _locales; }
    const std::string& Locale() const { return _locale; }
    // False, and the locale stays, for a code that is not among the locales.
    bool SetLocale(std::string_view code);

    // A missing key answers with the key itself, so a gap in a table shows instead of an empty label.
    void GetLocalizedStringAsync(std::string table, std::string key, Done done);
    // The same lookup at once.
    std::string GetNow(std::string_view table, std::string_view key) const;

    // Answers every lookup made so far; those made from inside an answer wait for the next Pump.
    void Pump();
    std::size_t Pending() const { return _queue.size(); }

private:
    struct Request {
        std::string Table;
        std::string Key;
        Done Answer;
    };

    Finder _finder;
    std::vector<std::string> _locales;
    std::string _locale;
    std::vector<Request> _queue;
    std::vector<Request> _serving;
};

} // namespace Engine
