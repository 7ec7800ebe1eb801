#pragma once

#include <cstddef>

namespace TestSupport {

// Counts every global operator new of the test binary (replaced in AllocationCounter.cpp), so a test can
// check that a stretch of code allocates nothing:
//   const auto before = TestSupport::AllocationCount();  ...  EXPECT_EQ(TestSupport::AllocationCount(),
//   before);
std::size_t AllocationCount();

} // namespace TestSupport
