/*
 * Turns the command line into LaunchOptions, stopping at the first bad argument with a reason in
 * the error text.
 */
#include "engine/App/LaunchOptions.h"

#include <charconv>
#include <string_view>

namespace Engine {

std::optional<LaunchOptions> LaunchOptions::Parse(std::span<const char* const> args, std::string& error) {
    LaunchOptions options;
    // args[0] is the program name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        // A null argument becomes an empty one and is rejected below as unknown.
        const std::string_view arg = args[i] != nullptr ? args[i] : "";
        if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--frames") {
            if (i + 1 >= args.size() || args[i + 1] == nullptr) {
                error = "--frames needs a number";
                return std::nullopt;
            }
            const std::string_view value = args[++i];
            std::uint64_t frames = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            // The whole text must be digits that fit 64 bits: "12x" stops at the x, and "-1" fails
            // because the type is unsigned. 0 passes and gives a run without frames.
            if (ec != std::errc{} || end != value.data() + value.size()) {
                error = "--frames needs a whole number, not '" + std::string(value) + "'";
                return std::nullopt;
            }
            options.Frames = frames;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order is free: "--frames 5 --headless" is accepted.
    if (options.Frames && !options.Headless) {
        error = "--frames only applies with --headless";
        return std::nullopt;
    }
    return options;
}

std::string LaunchOptions::Usage(std::string_view program) {
    return "usage: " + std::string(program) + " [--headless [--frames N]]";
}

} // namespace Engine
