#include "framework/Common/QuibHugePageAllocator.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Quib::Detail {

void AdviseHugePages([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Before the first touch, so the first fault already takes a huge page; only a hint.
    madvise(p, bytes, MADV_HUGEPAGE);
#endif
}

} // namespace Quib::Detail
