#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// The command line of a game executable:
//   <program>                          a window, until closed
//   <program> --headless [--frames N]  no window; N frames (or until SIGINT/SIGTERM)
struct LaunchOptions {
    bool Headless = false;
    std::optional<std::uint64_t> Frames;

    // Fills `error` with a one-line reason and returns nullopt on a bad command line.
    static std::optional<LaunchOptions> Parse(std::span<const char* const> args, std::string& error);
    // "usage: <program> [--headless [--frames N]]"
    static std::string Usage(std::string_view program);
};

} // namespace Engine
