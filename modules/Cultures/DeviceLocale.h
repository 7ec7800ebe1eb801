#pragma once
#include <string>

namespace KestroModules::Cultures {

// The device's language and region, two lower-case letters each.
struct DeviceLocale {
    std::string Language;
    std::string Region;

    // From LC_ALL, LC_MESSAGES or LANG ("de_AT.UTF-8" gives de and at); en and us when
    // none names a language.
    static DeviceLocale FromEnvironment();
    // The same from one locale name; empty parts for a name without them.
    static DeviceLocale Parse(const std::string& name);
};

} // namespace KestroModules::Cultures
