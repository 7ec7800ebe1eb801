#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace KestroModules::Common::Web {

// Which addresses the modules may call: https:// anywhere, plain http:// only to a loopback
// host (local test servers). Nothing else leaves the device.
class WebAddress {
public:
    // Why `url` is refused, or nothing when it may be called.
    static std::optional<std::string> Refusal(std::string_view url);
    static bool IsLoopbackHost(std::string_view host);
};

} // namespace KestroModules::Common::Web
