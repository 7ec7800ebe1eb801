#pragma once

#include <stdexcept>
#include <string>

namespace Quib {

// Broken programming contracts of the framework; the message is the fixed text callers match on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    explicit Error(const char* message) : std::runtime_error(message) {}
};

} // namespace Quib
