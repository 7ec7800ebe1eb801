#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Text that came from outside the program (a file, the environment) on its way into a
// log: control characters become escapes (a newline could forge a log line) and the
// length is capped.
class OutsideText {
public:
    static constexpr std::size_t DefaultMaxBytes = 64;

    // "\n", "\r", "\t" and "\xNN" for the other control characters and DEL; past maxBytes
    // of the input the rest is replaced by "...(N bytes)".
    static std::string Escape(std::string_view text, std::size_t maxBytes = DefaultMaxBytes);
    // The same, added to the end of `out`: a log that keeps its buffer allocates nothing.
    static void AppendEscaped(std::string& out, std::string_view text,
                              std::size_t maxBytes = DefaultMaxBytes);
};

} // namespace Engine
