#include "framework/Common/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <unordered_map>

namespace Quib {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

} // namespace

std::string ShortTypeName(const std::string& fullName) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return fullName.substr(start);
}

const TypeNames& NamesOf(std::type_index type) {
    // The cache only grows, and only with types the program names; it is the one shared table of names.
    static std::unordered_map<std::type_index, TypeNames> cache;
    auto it = cache.find(type);
    if (it == cache.end()) {
        std::string full = Demangle(type.name());
        std::string shortName = ShortTypeName(full);
        it = cache.emplace(type, TypeNames{std::move(full), std::move(shortName)}).first;
    }
    return it->second;
}

} // namespace Quib
