#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Quib {

// Readable names of run-time types for messages: the full name keeps namespaces ("Game::LocService"),
// the short name is the last component outside template brackets ("LocService").
struct TypeName {
    std::string Full;
    std::string Short;
};

// Demangles once per type and caches the result; the reference stays valid for the program's life.
const TypeName& NamesOf(std::type_index type);

template <class T> const TypeName& NamesOf() {
    return NamesOf(std::type_index(typeid(T)));
}

inline const std::string& FullNameOf(std::type_index type) {
    return NamesOf(type).Full;
}
inline const std::string& ShortNameOf(std::type_index type) {
    return NamesOf(type).Short;
}

} // namespace Quib
