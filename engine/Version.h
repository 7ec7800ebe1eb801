#pragma once
#include <string_view>

namespace Engine {
// The application's version string, as the stores know it.
inline constexpr std::string_view AppVersion = "0.1.0";
} // namespace Engine
