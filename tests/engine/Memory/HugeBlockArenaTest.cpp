/*
 * Tests a memory resource that serves small totals from the heap and, past a threshold, carves
 * pieces out of large aligned blocks. InBlock and BlockBytesHeld reveal which source a piece came
 * from. Freed pieces are kept for requests of the same size and alignment, while a piece larger
 * than a block gets blocks of its own that go back when it is freed. A threshold of 0 makes the
 * arena use blocks from the first request on.
 */
#include "engine/Memory/HugeBlockArena.h"

#include "tests/support/AllocationCounter.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory_resource>
#include <vector>

namespace Engine {
namespace {

constexpr std::size_t Block = HugeBlockArena::BlockBytes;

// Gives the address as a number, so that alignment can be checked as a remainder.
std::uintptr_t Addr(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

TEST(HugeBlockArenaTest, SmallStorageTakesHeapPiecesUntilItsThreshold) {
    // The threshold counts all bytes asked for so far: the first 3000 stay below 4096, and the
    // second request brings the total to 6000.
    HugeBlockArena arena(4096);
    void* a = arena.allocate(3000, 8);
    EXPECT_FALSE(arena.InBlock(a));
    EXPECT_EQ(arena.BlockBytesHeld(), 0u);
    void* b = arena.allocate(3000, 8); // past 4096 asked in all
    EXPECT_TRUE(arena.InBlock(b));
    EXPECT_EQ(arena.BlockBytesHeld(), Block);
    EXPECT_EQ(Addr(b) % Block, 0u); // the first piece of a block starts it
    // A heap piece goes back through the same call as a block piece, with the size and alignment
    // it was requested with.
    arena.deallocate(a, 3000, 8);
    arena.deallocate(b, 3000, 8);
}

TEST(HugeBlockArenaTest, PiecesAreAlignedAndApart) {
    struct Case {
        std::size_t bytes;
        std::size_t align;
    };
    const Case cases[] = {{1, 1}, {24, 8}, {100, 16}, {1000, 64}, {5000, 4096}, {118792, 8}, {7, 256}};
    HugeBlockArena arena(0);
    struct Piece {
        unsigned char* p;
        std::size_t bytes;
    };
    std::vector<Piece> pieces;
    // A round asks for 124,924 bytes, so forty rounds come to just under 5 MB.
    for (int round = 0; round < 40; ++round) // several blocks' worth
        for (const Case& c : cases) {
            auto* p = static_cast<unsigned char*>(arena.allocate(c.bytes, c.align));
            EXPECT_EQ(Addr(p) % c.align, 0u) << c.bytes << " at " << c.align;
            EXPECT_TRUE(arena.InBlock(p));
            // Fills each piece with the low byte of its index, so an overlap with a neighbour
            // shows up as a foreign value.
            std::memset(p, int(pieces.size() & 0xff), c.bytes);
            pieces.push_back({p, c.bytes});
        }
    EXPECT_GT(arena.BlockBytesHeld(), Block);
    EXPECT_EQ(arena.BlockBytesHeld() % Block, 0u);
    // Checked only after the last piece is written, since a later piece could overwrite an earlier
    // one.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t k = 0; k < pieces[i].bytes; ++k)
            ASSERT_EQ(pieces[i].p[k], i & 0xff) << "piece " << i << " was overwritten";
}

TEST(HugeBlockArenaTest, GivenBackPieceServesTheNextOfItsSizeAndAlignment) {
    HugeBlockArena arena(0);
    void* first = arena.allocate(16, 16); // the next pieces start off any 64-byte line
    EXPECT_EQ(Addr(first) % Block, 0u);
    void* a = arena.allocate(1024, 16);
    void* b = arena.allocate(1024, 16);
    arena.deallocate(a, 1024, 16);
    arena.deallocate(b, 1024, 16);
    // Counted from here to show that reusing freed pieces does not touch the heap.
    const auto before = TestSupport::AllocationCount();
    EXPECT_EQ(arena.allocate(1024, 16), b); // last given back first
    EXPECT_EQ(arena.allocate(1024, 16), a);
    EXPECT_EQ(TestSupport::AllocationCount(), before);
    // Leaves a free piece of 1024 bytes at alignment 16 on offer, which neither of the next two
    // requests may be given.
    arena.deallocate(a, 1024, 16);
    void* other = arena.allocate(2048, 16); // another size is carved anew
    EXPECT_NE(other, a);
    void* wider = arena.allocate(1024, 64); // as is another alignment of the same size
    EXPECT_NE(wider, a);
    EXPECT_EQ(Addr(wider) % 64, 0u);
    EXPECT_EQ(arena.BlockBytesHeld(), Block);
}

TEST(HugeBlockArenaTest, LargePieceHasBlocksOfItsOwnUntilGivenBack) {
    HugeBlockArena arena(0);
    void* small = arena.allocate(64, 8);
    // One byte over a block rounds up to two whole blocks; with the shared one that makes three.
    void* big = arena.allocate(Block + 1, 8);
    EXPECT_EQ(Addr(big) % Block, 0u);
    EXPECT_EQ(arena.BlockBytesHeld(), 3 * Block); // the shared block and two of its own
    // Offset Block is the last of the Block + 1 bytes and the first byte of the second block, so
    // this write proves that the second block is usable.
    static_cast<unsigned char*>(big)[Block] = 1;
    arena.deallocate(big, Block + 1, 8);
    // The large piece's blocks are released at once rather than kept for reuse.
    EXPECT_EQ(arena.BlockBytesHeld(), Block);
    EXPECT_FALSE(arena.InBlock(big));
    EXPECT_TRUE(arena.InBlock(small));
}

TEST(HugeBlockArenaTest, ContainerGrowsThroughTheThresholdAndKeepsItsValues) {
    // Half a block lets the vector start on heap pieces and cross over while it grows, so its
    // values are copied from one source to the other.
    HugeBlockArena arena(Block / 2);
    std::pmr::vector<std::uint32_t> v(&arena);
    for (std::uint32_t i = 0; i < 1'000'000; ++i) // 4 MB: the last buffers get blocks of their own
        v.push_back(i * 7);
    for (std::uint32_t i = 0; i < v.size(); ++i)
        ASSERT_EQ(v[i], i * 7);
    EXPECT_TRUE(arena.InBlock(v.data()));
    // Both vectors use the same arena, so the assignment takes over the empty one's storage and
    // gives the large buffer back.
    v = std::pmr::vector<std::uint32_t>(&arena);
    EXPECT_EQ(arena.BlockBytesHeld() % Block, 0u);
}

TEST(HugeBlockArenaTest, AdvisesHugePagesWhereThePlatformCan) {
#if defined(__linux__)
    EXPECT_TRUE(HugeBlockArena::AdvisesHugePages());
#else
    EXPECT_FALSE(HugeBlockArena::AdvisesHugePages());
#endif
}

} // namespace
} // namespace Engine
