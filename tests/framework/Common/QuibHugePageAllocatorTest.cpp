#include "framework/Common/QuibHugePageAllocator.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Quib {
namespace {

using Alloc = QuibHugePageAllocator<std::uint64_t>;
constexpr std::size_t Page = Alloc::PageBytes;

TEST(QuibHugePageAllocatorTest, LargeBuffersTakeWholeAlignedPages) {
    struct Case {
        std::size_t count;
        std::size_t bytes; // what the buffer takes
        bool paged;
    };
    const Case cases[] = {
        {1, 8, false},
        {Alloc::LargeBytes / 8 - 1, Alloc::LargeBytes - 8, false},
        {Alloc::LargeBytes / 8, Page, true},
        {Page / 8, Page, true},
        {Page / 8 + 1, 2 * Page, true},
    };
    Alloc alloc;
    for (const Case& c : cases) {
        EXPECT_EQ(Alloc::BytesOf(c.count), c.bytes) << c.count;
        std::uint64_t* p = alloc.allocate(c.count);
        if (c.paged) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % Page, 0u) << c.count;
        }
        p[0] = 1;
        p[c.count - 1] = 2;
        alloc.deallocate(p, c.count);
    }
}

TEST(QuibHugePageAllocatorTest, ArrayGrowsPastTheThresholdWithItsValues) {
    std::vector<std::uint64_t, Alloc> v;
    for (std::uint64_t i = 0; i < 3 * Page / 8; ++i) // small buffers first, then paged ones
        v.push_back(i * 3);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % Page, 0u);
    for (std::uint64_t i = 0; i < v.size(); ++i)
        ASSERT_EQ(v[i], i * 3);
}

} // namespace
} // namespace Quib
