#pragma once

#include <cstddef>

namespace TestSupport {

// Counts every global operator new of the test binary (replaced in AllocationCounter.cpp), so a test can
// check that a stretch of code allocates nothing:
//   const auto before = TestSupport::AllocationCount();  ...  EXPECT_EQ(TestSupport::AllocationCount(),
//   before);
std::size_t AllocationCount();

// While one lives and QUIB_ALLOC_TRACE is set, every allocation prints its call stack to stderr
// (frames as `binary(+offset)`; `addr2line -fCi -e binary offset...` names them), so a test that finds
// allocations can say where they come from. Without the variable it costs nothing.
class AllocationTrace {
public:
    AllocationTrace();
    ~AllocationTrace();
    AllocationTrace(const AllocationTrace&) = delete;
    AllocationTrace& operator=(const AllocationTrace&) = delete;

private:
    bool _on;
};

} // namespace TestSupport
