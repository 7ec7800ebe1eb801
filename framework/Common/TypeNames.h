#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Quib {

// Readable names of a type for messages: full ("Game::LocService") and short ("LocService", the last
// component outside template brackets). Demangled once per type and cached; main thread only.
struct TypeNames {
    std::string Full;
    std::string Short;
};

const TypeNames& NamesOf(std::type_index type);

template <class T>
const TypeNames& NamesOf() {
    return NamesOf(std::type_index(typeid(T)));
}

// The name part of a demangled name: "A::B<C::D>" gives "B<C::D>".
std::string ShortTypeName(const std::string& fullName);

} // namespace Quib
