/*
 * Keeps localised texts in nested ordered maps that are filled one table at a time and searched by
 * locale, table and key.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Localised texts: locale code -> table name -> key -> text.
class StringTables {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // Replaces a table of the same name as a whole; old and new entries are not merged.
    void Set(std::string locale, std::string table, Table entries) {
        _locales[std::move(locale)][std::move(table)] = std::move(entries);
    }

    // The codes come out sorted, because the map is ordered by key, and not in the order they were
    // added.
    std::vector<std::string> Locales() const {
        std::vector<std::string> out;
        for (const auto& [code, _] : _locales)
            out.push_back(code);
        return out;
    }

    // Returns null as soon as one of the three levels has no match. The pointer refers to the
    // stored text: adding other tables leaves it valid, setting the same table again does not.
    const std::string* Find(std::string_view locale, std::string_view table, std::string_view key) const {
        const auto l = _locales.find(locale);
        if (l == _locales.end()) return nullptr;
        const auto t = l->second.find(table);
        if (t == l->second.end()) return nullptr;
        const auto e = t->second.find(key);
        return e == t->second.end() ? nullptr : &e->second;
    }

private:
    // std::less<> lets Find search with a string_view without building a std::string.
    std::map<std::string, std::map<std::string, Table, std::less<>>, std::less<>> _locales;
};

} // namespace Game
