#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace Engine {

// Memory for a big storage that lives long and is read at random (a scene's slots, a pool's chunks).
// Once the storage is large, its pieces are carved from blocks of 2 MB aligned to 2 MB, which the
// kernel is asked to back with huge pages (Linux; elsewhere they are plain aligned blocks): a walk
// over many pieces then misses the TLB far less. Until `smallBytes` have been asked for in all,
// pieces come from the heap one by one, so a small storage never pays for a whole block.
// The blocks are taken with aligned operator new (heap counters see them whole). A piece given back
// is kept for the next piece of the same size and alignment; a piece larger than a quarter of a block
// gets blocks of its own, given back to the heap with it. Blocks go when the arena goes.
// Not thread-safe.
class HugeBlockArena final : public std::pmr::memory_resource {
public:
    static constexpr std::size_t BlockBytes = std::size_t{2} << 20;

    explicit HugeBlockArena(std::size_t smallBytes = BlockBytes) : _smallBytes(smallBytes) {}
    ~HugeBlockArena() override;
    HugeBlockArena(const HugeBlockArena&) = delete;
    HugeBlockArena& operator=(const HugeBlockArena&) = delete;

    // Bytes held in blocks (carved, spare or not yet used), and whether `p` lies in one.
    std::size_t BlockBytesHeld() const { return _held; }
    bool InBlock(const void* p) const;
    // Whether blocks are advised as huge pages on this platform.
    static bool AdvisesHugePages();

protected:
    void* do_allocate(std::size_t bytes, std::size_t align) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t align) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

private:
    struct Block {
        std::byte* base;
        std::size_t bytes;
    };
    // Spare pieces of one size and alignment; each holds the address of the one kept before it.
    struct Bin {
        std::size_t bytes;
        std::size_t align;
        void* spare = nullptr;
    };
    static std::size_t PieceBytes(std::size_t bytes, std::size_t align);
    std::byte* NewBlock(std::size_t bytes);
    const Block* BlockOf(const void* p) const;

    std::size_t _smallBytes;
    std::size_t _asked = 0; // bytes asked for so far, in all
    std::size_t _held = 0;
    std::vector<Block> _blocks;   // by base address
    std::vector<Bin> _bins;       // a handful of sizes: a short walk beats a hash
    std::byte* _cursor = nullptr; // the unused rest of the last shared block
    std::byte* _end = nullptr;
};

} // namespace Engine
