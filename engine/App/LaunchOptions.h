#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine {

// The command line of the game executable:
//   towers                       a window, until closed
//   towers --headless [--frames N]   no window; N frames (or until SIGINT/SIGTERM)
struct LaunchOptions {
    bool Headless = false;
    std::optional<std::uint64_t> Frames;

    // Fills `error` with a one-line reason and returns nullopt on a bad command line.
    static std::optional<LaunchOptions> Parse(std::span<const char* const> args, std::string& error);
    static constexpr const char* Usage = "usage: towers [--headless [--frames N]]";
};

} // namespace Engine
