#pragma once
#include <cstddef>

namespace EngineTestSupport {

// Counts every global operator new of the engine test binary, so a test can check that
// a stretch of steady-state code allocates nothing.
std::size_t AllocationCount();

} // namespace EngineTestSupport
