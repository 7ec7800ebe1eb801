/*
 * Decides from the text of a URL alone whether it may be called; no name is resolved. The
 * character check runs first, then the scheme picks the rule: https needs a host that is not
 * empty, http needs a loopback host, and the rest gets a reason text.
 */
#include "modules/Common/Web/WebAddress.h"

namespace KestroModules::Common::Web {

namespace {
constexpr std::string_view Https = "https://";
constexpr std::string_view Http = "http://";

// Cuts at the first port, path, query or fragment mark, so "localhost:80/x" gives "localhost". A
// bracketed host keeps its brackets; an unclosed bracket gives an empty host, which both schemes
// refuse.
std::string_view HostOf(std::string_view rest) {
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        return close == std::string_view::npos ? std::string_view{} : rest.substr(0, close + 1);
    }
    const auto end = rest.find_first_of(":/?#");
    return rest.substr(0, end);
}
} // namespace

bool WebAddress::IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (host.rfind("127.", 0) != 0) return false;
    // Without this check a name such as 127.example.com would pass as loopback.
    for (const char c : host)
        if (c != '.' && (c < '0' || c > '9')) return false;
    return true;
}

std::optional<std::string> WebAddress::Refusal(std::string_view url) {
    // The cast keeps bytes from 0x80 up from counting as negative, and so as control characters,
    // where char is signed.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return "the address holds a space or a control character";
    if (url.rfind(Https, 0) == 0) {
        if (HostOf(url.substr(Https.size())).empty()) return "the address has no host";
        return std::nullopt;
    }
    if (url.rfind(Http, 0) == 0) {
        if (IsLoopbackHost(HostOf(url.substr(Http.size())))) return std::nullopt;
        return "plain http:// is allowed only to a loopback address; use https://";
    }
    if (url.find("://") == std::string_view::npos)
        return "the address has no https:// base (is the base address setting empty?)";
    return "only https:// addresses are allowed";
}

} // namespace KestroModules::Common::Web
