#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace KestroModules::Common::Web {

// One request as the transfer sends it.
struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    // Sent as the body (also with a GET) when present.
    std::optional<std::string> Body;
    std::string ContentType;
    float TimeoutSec = 30.f;
    // Extra trusted certificates (a PEM file) in place of the system's; empty for the system's.
    std::string CaFile;
    std::size_t MaxBodyBytes = 64 * 1024;
};

} // namespace KestroModules::Common::Web
