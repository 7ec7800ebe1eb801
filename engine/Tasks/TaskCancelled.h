#pragma once
#include <stdexcept>

namespace Engine {

// What awaiting (or reading the result of) a cancelled task throws.
class TaskCancelled : public std::runtime_error {
public:
    TaskCancelled() : std::runtime_error("task cancelled") {}
};

} // namespace Engine
