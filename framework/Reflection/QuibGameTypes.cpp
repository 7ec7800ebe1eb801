/*
 * Keeps the list of game types sorted by full name while static initialisers add to it one by one.
 * Add filters by name, then finds the sorted place, so All needs no sorting step.
 */
#include "framework/Reflection/QuibGameTypes.h"

#include "framework/Common/TypeNames.h"

#include <algorithm>

namespace Quib {

std::vector<QuibGameType>& QuibGameTypes::Registry() {
    // Built on first use, so joining works whatever the order of static initialisation.
    static std::vector<QuibGameType> types;
    return types;
}

std::span<const QuibGameType> QuibGameTypes::All() {
    return Registry();
}

// Compares bare prefixes, so "Quib" also rejects names that merely begin with those letters; an
// empty name is rejected too.
bool QuibGameTypes::IsGameTypeName(std::string_view fullName) {
    for (std::string_view prefix : {"Engine::", "Quib", "System", "std::", "__"})
        if (fullName.starts_with(prefix)) return false;
    return !fullName.empty();
}

void QuibGameTypes::Add(std::type_index type, std::type_index base, std::shared_ptr<void> (*make)()) {
    std::string name = FullNameOf(type);
    if (!IsGameTypeName(name)) return;
    auto& types = Registry();
    const auto at =
        std::lower_bound(types.begin(), types.end(), name,
                         [](const QuibGameType& t, const std::string& n) { return t.FullName < n; });
    // Joining the same type again changes nothing.
    if (at != types.end() && at->Type == type) return;
    types.insert(at, QuibGameType{type, base, std::move(name), make});
}

} // namespace Quib
