#include "framework/Common/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Quib {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

// The last "::"-separated component at template depth zero.
std::string ShortOf(const std::string& full) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

} // namespace

const TypeName& NamesOf(std::type_index type) {
    // Names are asked for from messages and at start-up only; the lock keeps the cache safe if a
    // message is ever built off the main thread.
    static std::mutex lock;
    static std::unordered_map<std::type_index, TypeName> cache;
    std::lock_guard guard(lock);
    auto found = cache.find(type);
    if (found == cache.end()) {
        std::string full = Demangle(type.name());
        std::string shortName = ShortOf(full);
        found = cache.emplace(type, TypeName{std::move(full), std::move(shortName)}).first;
    }
    return found->second;
}

} // namespace Quib
