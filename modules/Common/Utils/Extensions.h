#pragma once
#include <exception>
#include <string>
#include <string_view>

namespace KestroModules::Common::Utils {

// Small text helpers of the modules.
class Extensions {
public:
    // The last piece of `url` split at "/": names the endpoint in log lines.
    static std::string_view GetEndPoint(std::string_view url);
    // The last piece of a qualified type name split at "." and "::": the unqualified name.
    static std::string_view GetShortType(std::string_view typeName);
    // The unqualified type name of an error object.
    static std::string GetShortType(const std::exception& error);
    // A text from outside made safe for one log line: control characters escaped, at most
    // `maxChars` bytes kept (cut at a code-point boundary), "..." marking a cut.
    static std::string ForLog(std::string_view text, std::size_t maxChars = 1024);
    // The first `maxCodePoints` code points of UTF-8 text; never splits a sequence.
    static std::string_view Utf8Prefix(std::string_view text, std::size_t maxCodePoints);
};

} // namespace KestroModules::Common::Utils
