#pragma once

#include <stdexcept>
#include <string>

namespace Quib {

// Broken programming contract inside the framework (misuse of a pool, a filter, an entity...).
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    explicit Error(const char* message) : std::runtime_error(message) {}
};

} // namespace Quib
