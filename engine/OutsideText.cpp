#include "engine/OutsideText.h"

#include <fmt/format.h>

namespace Engine {

std::string OutsideText::Escape(std::string_view text, std::size_t maxBytes) {
    std::string out;
    const auto kept = text.substr(0, maxBytes);
    out.reserve(kept.size());
    for (const char ch : kept) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7f)
            out += fmt::format("\\x{:02x}", c);
        else
            out += ch;
    }
    if (text.size() > kept.size()) out += fmt::format("...({} bytes)", text.size());
    return out;
}

} // namespace Engine
