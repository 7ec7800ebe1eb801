/*
 * Derives language and region from the locale variables by reading letter pairs at fixed places in
 * the name.
 */
#include "modules/Cultures/DeviceLocale.h"

#include <cstdlib>

namespace KestroModules::Cultures {

namespace {
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Exactly two letters at `at`, or nothing: a third letter right after them rejects the pair, so
// "POSIX" is not read as "po".
std::string Lower2(const std::string& s, std::size_t at) {
    if (s.size() < at + 2 || !IsLetter(s[at]) || !IsLetter(s[at + 1])) return {};
    if (s.size() > at + 2 && IsLetter(s[at + 2])) return {};
    std::string out = s.substr(at, 2);
    for (char& c : out)
        c = static_cast<char>(c | 0x20);
    return out;
}
} // namespace

DeviceLocale DeviceLocale::Parse(const std::string& name) {
    DeviceLocale l;
    l.Language = Lower2(name, 0);
    if (!l.Language.empty() && name.size() > 2 && (name[2] == '_' || name[2] == '-'))
        l.Region = Lower2(name, 3);
    return l;
}

DeviceLocale DeviceLocale::FromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        DeviceLocale l = Parse(value);
        // A name without a language, such as "C", passes the turn to the next variable: LC_ALL=C
        // with LANG=de gives de, and the region falls back to us.
        if (l.Language.empty()) continue;
        if (l.Region.empty()) l.Region = "us";
        return l;
    }
    return {"en", "us"};
}

} // namespace KestroModules::Cultures
