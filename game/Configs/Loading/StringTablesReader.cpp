/*
 * Loads two string tables for each locale and checks them against the key lists in DataLoader
 * before storing them.
 */
#include "game/Configs/Loading/StringTablesReader.h"

#include "game/Configs/Loading/DataFiles.h"
#include "game/Configs/Loading/DataLoader.h"

#include <fmt/format.h>

namespace Game {

void StringTablesReader::Read(DataFiles& files, StringTables& strings) {
    // The key list is a generic parameter, so the two lists may differ in type or length.
    const auto readTable = [&](std::string_view locale, std::string_view table, const auto& keys) {
        const auto n = files.Open(fmt::format("strings/{}/{}.json", locale, table));
        StringTables::Table entries;
        n.ForEachMember(
            [&](const std::string& key, const JsonNode& v) { entries.emplace(key, v.AsString()); });
        for (const auto key : keys) {
            const auto it = entries.find(key);
            // An empty text counts as missing. Keys outside the list are kept without complaint.
            if (it == entries.end() || it->second.empty()) n.FailAt(key, "a text for this key");
        }
        // Stored last, because the move gives the entries away and a table that fails the check
        // must not reach the caller.
        strings.Set(std::string(locale), std::string(table), std::move(entries));
    };
    for (const auto locale : DataLoader::Locales) {
        readTable(locale, DataLoader::MainStringTable, DataLoader::MainStringKeys);
        readTable(locale, DataLoader::TutorStringTable, DataLoader::TutorStringKeys);
    }
}

} // namespace Game
