#pragma once
#include "engine/Render/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A run of text in one colour.
struct TextSpan {
    std::string text;
    Color color;
    // Coloured by a tag (else by the label's own colour).
    bool tagged = false;
    bool operator==(const TextSpan&) const = default;
};

// Splits rich text into coloured runs. Understands <color=#RRGGBB> (or #RRGGBBAA) and
// </color>, nested, and <lt> for a literal "<"; anything else, malformed tags included,
// stays as plain text.
class RichText {
public:
    static std::vector<TextSpan> Parse(std::string_view text, Color base);
    // The text without the understood tags.
    static std::string Strip(std::string_view text);
    // Text that shows exactly as given, whatever tags it holds (every "<" becomes <lt>).
    static std::string Escape(std::string_view text);
};

} // namespace Engine
