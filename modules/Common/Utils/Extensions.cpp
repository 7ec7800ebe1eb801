#include "modules/Common/Utils/Extensions.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <memory>
#include <typeinfo>

namespace KestroModules::Common::Utils {

std::string_view Extensions::GetEndPoint(std::string_view url) {
    const auto slash = url.rfind('/');
    return slash == std::string_view::npos ? url : url.substr(slash + 1);
}

std::string_view Extensions::GetShortType(std::string_view typeName) {
    const auto sep = typeName.find_last_of(".:");
    return sep == std::string_view::npos ? typeName : typeName.substr(sep + 1);
}

std::string Extensions::GetShortType(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return std::string(GetShortType(status == 0 && demangled ? demangled.get() : mangled));
}

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

std::string_view Extensions::Utf8Prefix(std::string_view text, std::size_t maxCodePoints) {
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        if (points == maxCodePoints) return text.substr(0, i);
        ++points;
    }
    return text;
}

std::string Extensions::ForLog(std::string_view text, std::size_t maxChars) {
    std::size_t cut = std::min(text.size(), maxChars);
    // Never leave half a UTF-8 sequence behind the cut.
    while (cut > 0 && cut < text.size() && IsContinuation(static_cast<unsigned char>(text[cut])))
        --cut;
    std::string out;
    out.reserve(cut + 8);
    for (const char ch : text.substr(0, cut)) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F)
                out += fmt::format("\\x{:02X}", c);
            else
                out.push_back(ch);
        }
    }
    if (cut < text.size()) out += "...";
    return out;
}

} // namespace KestroModules::Common::Utils
