/*
 * Rewrites control characters as visible escapes and caps the input, with Escape wrapping
 * AppendEscaped around a fresh string.
 */
#include "engine/OutsideText.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>

namespace Engine {

std::string OutsideText::Escape(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes));
    AppendEscaped(out, text, maxBytes);
    return out;
}

void OutsideText::AppendEscaped(std::string& out, std::string_view text, std::size_t maxBytes) {
    // The cap counts input bytes, so output can be longer: 64 newlines become 128 characters.
    const auto kept = text.substr(0, maxBytes);
    for (const char ch : kept) {
        // As a signed char, bytes from 0x80 up would be negative and pass the < 0x20 test, turning
        // UTF-8 text into escapes.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7f)
            fmt::format_to(std::back_inserter(out), "\\x{:02x}", c);
        else
            out += ch;
    }
    if (text.size() > kept.size()) fmt::format_to(std::back_inserter(out), "...({} bytes)", text.size());
}

} // namespace Engine
