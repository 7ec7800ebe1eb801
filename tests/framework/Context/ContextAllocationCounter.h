#pragma once

#include <cstddef>

namespace ContextFixture {

// Counts calls of the global operator new (replaced in this test binary) while a scope is open.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const;
};

} // namespace ContextFixture
